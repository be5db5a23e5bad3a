/*
 * Tests the pure helpers behind the voice controls: decoding a colour number, raising and
 * labelling volume, speed and pitch, the wave volume text, whether mouse moves and focus changes
 * highlight a dial or slider, and the coloured scale sections. The label tests use a fixture that
 * points the global TextosIdioma at three key=value lines, so the labels read "Volumen",
 * "Velocidad" and "Tono". The colour, wave, highlight and scale tests do not use the fixture.
 */
#include "app/QeFunciones.h"
#include "speech/ControlesVoz.h"

#include <gtest/gtest.h>

namespace {

class ControlesVozTest : public ::testing::Test {
protected:
    void SetUp() override {
        lineas_ = QStringList{QStringLiteral("VoiceVolume=Volumen"), QStringLiteral("VoiceSpeed=Velocidad"),
                              QStringLiteral("VoicePitch=Tono")};
        // TextosIdioma keeps only a pointer to lineas_, so TearDown sets it back to null before
        // lineas_ is destroyed with the fixture.
        TextosIdioma = &lineas_;
    }
    void TearDown() override { TextosIdioma = nullptr; }
    QStringList lineas_;
};

}  // namespace

// The number is read as blue, green, red from the high byte down: 0xF7BC91 gives red 0x91=145,
// green 0xBC=188 and blue 0xF7=247. 16235665 is the same number in decimal, and the optional
// second argument sets alpha.
TEST(ColorWindows, BlueInTheHighByte) {
    EXPECT_EQ(ColorWindows(0xF7BC91), QColor(145, 188, 247));
    EXPECT_EQ(ColorWindows(0xFAD9C0), QColor(192, 217, 250));
    EXPECT_EQ(ColorWindows(16235665), QColor(145, 188, 247));
    EXPECT_EQ(ColorWindows(ColorPulgarSlider), QColor(96, 136, 191));
    EXPECT_EQ(ColorWindows(0x0000FF, 125), QColor(255, 0, 0, 125));
}

// Any volume under 5 is raised to exactly 5; from 5 up there is no correction. Labels drop the
// fraction toward zero, so 37.8 shows 37 and -9.6 shows -9. A speed or pitch of 0 shows the bare
// label.
TEST_F(ControlesVozTest, VolumeNeverBelowFiveAndLabels) {
    EXPECT_EQ(VolumenCorregido(0), 5.0);
    EXPECT_EQ(VolumenCorregido(4.99), 5.0);
    EXPECT_EQ(VolumenCorregido(5), std::nullopt);
    EXPECT_EQ(VolumenCorregido(100), std::nullopt);

    EXPECT_EQ(TextoEtiquetaVolumen(5), QStringLiteral("Volumen 5%"));
    EXPECT_EQ(TextoEtiquetaVolumen(37.8), QStringLiteral("Volumen 37%"));
    EXPECT_EQ(TextoEtiquetaVolumen(100), QStringLiteral("Volumen 100%"));

    EXPECT_EQ(TextoEtiquetaVelocidad(0), QStringLiteral("Velocidad"));
    EXPECT_EQ(TextoEtiquetaVelocidad(-3), QStringLiteral("Velocidad -3"));
    EXPECT_EQ(TextoEtiquetaVelocidad(7), QStringLiteral("Velocidad 7"));
    EXPECT_EQ(TextoEtiquetaVelocidad(-9.6), QStringLiteral("Velocidad -9"));
    EXPECT_EQ(TextoEtiquetaTono(0), QStringLiteral("Tono"));
    EXPECT_EQ(TextoEtiquetaTono(10), QStringLiteral("Tono 10"));
    EXPECT_EQ(TextoEtiquetaTono(-10), QStringLiteral("Tono -10"));
}

// The level is 65535 scaled by the dial's percentage and truncated: 5 gives 3276.75, shown as
// 3276, and 37.8 gives 24772.23, shown as 24772. The same value is written for both channels.
TEST(TextoVolumenOnda, BothChannelsAtTheDialLevel) {
    EXPECT_EQ(TextoVolumenOnda(5), QStringLiteral("3276,3276"));
    EXPECT_EQ(TextoVolumenOnda(50), QStringLiteral("32767,32767"));
    EXPECT_EQ(TextoVolumenOnda(100), QStringLiteral("65535,65535"));
    EXPECT_EQ(TextoVolumenOnda(37.8), QStringLiteral("24772,24772"));
}

// The move square runs from 30 to 96 inclusive, so 29 and 97 lie outside it. A non-zero tag blocks
// only the exit, since {96,96} with 69 still enters.
TEST(ResaltadoDial, SquaresOfMoveAndExit) {
    struct Caso {
        QPoint p;
        int tag;
        tAccionRatonDial accion;
    } casos[] = {
        {{31, 95}, 0, tAccionRatonDial::Entrar},
        {{30, 30}, 0, tAccionRatonDial::Entrar},
        {{96, 96}, 69, tAccionRatonDial::Entrar},
        {{97, 50}, 0, tAccionRatonDial::Salir},
        {{50, 29}, 0, tAccionRatonDial::Salir},
        {{97, 50}, 69, tAccionRatonDial::Nada},   // a button is held
    };
    for (const auto& c : casos) EXPECT_EQ(MovimientoDial(c.p, c.tag), c.accion) << c.p.x() << "," << c.p.y();

    // The centre square runs from 33 to 83 inclusive on both axes.
    EXPECT_FALSE(RatonFueraDelCentro({33, 33}));
    EXPECT_FALSE(RatonFueraDelCentro({83, 83}));
    EXPECT_FALSE(RatonFueraDelCentro({50, 50}));
    EXPECT_TRUE(RatonFueraDelCentro({32, 50}));
    EXPECT_TRUE(RatonFueraDelCentro({50, 84}));
    EXPECT_TRUE(RatonFueraDelCentro({90, 90}));  // inside the move square, outside the centre

    // Focus leaves while the cursor rests on the centre: the highlight stays.
    EXPECT_FALSE(DialVuelveAReposo(false, true, {50, 50}));
    EXPECT_TRUE(DialVuelveAReposo(false, true, {97, 50}));
    EXPECT_FALSE(DialVuelveAReposo(true, true, {97, 50}));   // still the active control
    EXPECT_FALSE(DialVuelveAReposo(false, false, {97, 50})); // disabled while speaking: its colour stays
}

TEST(ResaltadoSlider, FocusOrCursorKeepsTheHighlight) {
    // The slider returns to rest only when both conditions are false.
    EXPECT_FALSE(SliderVuelveAReposo(true, false));
    EXPECT_FALSE(SliderVuelveAReposo(false, true));
    EXPECT_FALSE(SliderVuelveAReposo(true, true));
    EXPECT_TRUE(SliderVuelveAReposo(false, false));

    // At rest the track takes the palette's ButtonText colour with 50; highlighted, it takes
    // Highlight with 255, which is also the dial's fill colour.
    QPalette paleta;
    paleta.setColor(QPalette::Highlight, QColor(1, 2, 3));
    paleta.setColor(QPalette::ButtonText, QColor(4, 5, 6));
    EXPECT_EQ(PistaSliderReposo(paleta), (tPistaSlider{QColor(4, 5, 6), 50}));
    EXPECT_EQ(PistaSliderResaltada(paleta), (tPistaSlider{QColor(1, 2, 3), 255}));
    EXPECT_EQ(RellenoDialResaltado(paleta), QColor(1, 2, 3));
}

TEST(SeccionesEscala, FromRedToLime) {
    // The dial has 10 sections with alpha 125, running from red through yellow at index 4 to lime
    // and ending at 100. Each section starts where the one before it ends.
    const auto dial = SeccionesDial();
    ASSERT_EQ(dial.size(), 10);
    EXPECT_EQ(dial.front().Color, QColor(255, 0, 0, 125));
    EXPECT_EQ(dial[1].Color, ColorWindows(90367, 125));
    EXPECT_EQ(dial[4].Color, QColor(255, 255, 0, 125));
    EXPECT_EQ(dial.back().Color, QColor(0, 255, 0, 125));
    EXPECT_EQ(dial.back().Hasta, 100);
    for (int i = 1; i < dial.size(); ++i) EXPECT_EQ(dial[i].Desde, dial[i - 1].Hasta);

    // The slider has 19 sections from -10 to 10 with alpha 200, green in the middle and red at
    // both ends. Sections i and 18-i share a colour, so the scale is mirrored.
    const auto slider = SeccionesSlider();
    ASSERT_EQ(slider.size(), 19);
    EXPECT_EQ(slider.front().Desde, -10);
    EXPECT_EQ(slider.back().Hasta, 10);
    EXPECT_EQ(slider[9].Desde, -1);
    EXPECT_EQ(slider[9].Color, QColor(0, 255, 0, 200));
    EXPECT_EQ(slider[10].Color, ColorWindows(130947, 200));
    EXPECT_EQ(slider.back().Color, QColor(255, 0, 0, 200));
    for (int i = 1; i < slider.size(); ++i) EXPECT_EQ(slider[i].Desde, slider[i - 1].Hasta);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(slider[i].Color, slider[18 - i].Color) << i;
}
