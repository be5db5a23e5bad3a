#include "speech/HablaEstado.h"
#include "speech/HablaMedidor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lets the meter fall tick by tick, the way the timer does while it stays enabled.
std::vector<double> Caida(double desde) {
    std::vector<double> valores;
    bool continuar = true;
    while (continuar) {
        const auto b = BajadaMedidor(desde);
        valores.push_back(b.Valor);
        desde = b.Valor;
        continuar = b.Continuar;
    }
    return valores;
}

}  // namespace

TEST(Medidor, FallsInFiveTicksFromTheTop) {
    EXPECT_EQ(Caida(100), (std::vector<double>{75, 50, 30, 15, 0}));
    EXPECT_EQ(Caida(65), (std::vector<double>{45, 25, 10, 0}));
    EXPECT_EQ(Caida(70), (std::vector<double>{45, 25, 10, 0}));
    EXPECT_EQ(Caida(40), (std::vector<double>{20, 5, 0}));
    EXPECT_EQ(Caida(7), (std::vector<double>{0}));
}

TEST(Medidor, RisesOnlyAboveItsReading) {
    struct Caso {
        int tag, nivel;
        double actual;
        std::optional<double> nuevo;
    } casos[] = {
        {0, 50, 0, 70},
        {0, 80, 0, 100},            // 112 is shown as the maximum
        {0, 100, 99, 100},
        {0, 36, 0, 50},             // 50.4 to the nearest whole number
        {0, 37, 0, 52},             // 51.8
        {0, 1, 0, 1},               // 1.4
        {0, 50, 75, std::nullopt},  // below the reading: it keeps falling
        {0, 50, 70, std::nullopt},  // equal: nothing changes
        {0, 0, 0, std::nullopt},
        {69, 100, 0, std::nullopt}, // Stop is waiting for the meter to fall
    };
    for (const auto& c : casos) EXPECT_EQ(SubidaMedidor(c.tag, c.nivel, c.actual), c.nuevo) << c.nivel;
    EXPECT_EQ(SubidaMedidor(0, 80, 0, 90.7), 90);
}

TEST(EstadoHabla, ControlsInEachState) {
    const auto reposo = ControlesHabla(tEstadoHabla::Reposo);
    const auto hablando = ControlesHabla(tEstadoHabla::Hablando);
    const auto pausado = ControlesHabla(tEstadoHabla::Pausado);

    const tControlesHabla esperadoReposo{true, true, false, true, true, false, false, false, true,
                                         QStringLiteral("mTexto"), false, true, QColor(145, 188, 247), true};
    const tControlesHabla esperadoHablando{false, false, true, true, false, true, true, false, false,
                                           QStringLiteral("sctsPrincipal"), true, false, QColor(192, 217, 250), false};
    EXPECT_EQ(reposo, esperadoReposo);
    EXPECT_EQ(hablando, esperadoHablando);

    // Pausing only disables the sentence-skip buttons (and keeps Pause down).
    auto esperadoPausado = esperadoHablando;
    esperadoPausado.SaltosHabilitados = false;
    esperadoPausado.PausarPulsado = true;
    EXPECT_EQ(pausado, esperadoPausado);
}

TEST(Detener, WaitsForTheMeterThenResumesAndPurges) {
    EXPECT_EQ(PasoDetener(15, false), tPasoDetener::EsperarMedidor);
    EXPECT_EQ(PasoDetener(0.5, true), tPasoDetener::EsperarMedidor);
    EXPECT_EQ(PasoDetener(0, false), tPasoDetener::Purgar);
    EXPECT_EQ(PasoDetener(0, true), tPasoDetener::ReanudarYPurgar);

    // The meter under Stop: level events are ignored, so the wait ends after at most five ticks.
    double medidor = 100;
    int ticks = 0;
    while (PasoDetener(medidor, true) == tPasoDetener::EsperarMedidor) {
        ASSERT_EQ(SubidaMedidor(69, 100, medidor), std::nullopt);
        medidor = BajadaMedidor(medidor).Valor;
        ASSERT_LE(++ticks, 5);
    }
    EXPECT_EQ(PasoDetener(medidor, true), tPasoDetener::ReanudarYPurgar);
}
