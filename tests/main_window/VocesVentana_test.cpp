// Voices, value controls and the markup demonstration on the main window: the voice menu built
// at creation with the remembered voice and values, choosing a voice, closing writes the voice
// keys; the dial's test sound and highlighting, the sliders' highlighting; the demonstration.
#include "EntornoHabla.h"
#include "platform/audio/Sonido.h"
#include "platform/speech/SpObjectToken.h"
#include "platform/text/IniFile.h"
#include "platform/ui/Hint.h"
#include "speech/ControlesVoz.h"
#include "speech/Voces.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace prueba;

namespace {

const QString kEspanol = QStringLiteral("eSpeak NG - Español (España)");
const QString kCatala = QStringLiteral("eSpeak NG - Català");

QAction* Elemento(TfVnPrincipal* v, const QString& titulo) {
    for (QAction* a : v->pmVoz->actions())
        if (a->text() == titulo) return a;
    return nullptr;
}

}  // namespace

class VocesVentana : public EntornoHabla {
protected:
    void SetUp() override { PrepararHabla(); }
    void Config(const QString& claves) { EscribirArchivo(Ini(), QStringLiteral("[Default]\n") + claves); }
};

TEST_F(VocesVentana, ElMenuTieneCadaVozYVuelveLaVozRecordadaConSusValores) {
    Config(QStringLiteral("Voice=") + kEspanol + QStringLiteral("\nVoiceVolume=37\nVoiceSpeed=-3\nVoicePitch=4\n"));
    TfVnPrincipal* v = Crear();

    // Item 0 is the hidden design item; item k + 1 stands for voice k, captions rewritten.
    const QList<QAction*> elementos = v->pmVoz->actions();
    const platform::SpObjectTokens voces = platform::TodasLasVoces();
    ASSERT_GT(voces.Count(), 2);
    ASSERT_EQ(elementos.size(), voces.Count() + 1);
    EXPECT_EQ(elementos[0], v->miVoz);
    EXPECT_FALSE(elementos[0]->isVisible());
    for (int k = 0; k < voces.Count(); ++k) {
        EXPECT_EQ(vcl::Tag(elementos[k + 1]), k);
        EXPECT_EQ(elementos[k + 1]->text(), DescripcionMenuVoz(voces.Item(k).GetDescription()));
        EXPECT_FALSE(elementos[k + 1]->text().contains(QStringLiteral("Spanish")));
    }
    ASSERT_NE(Elemento(v, kCatala), nullptr);

    // The remembered voice speaks, on two lines of the button, with its language.
    EXPECT_EQ(v->scbVoz->Caption(), QStringLiteral("eSpeak NG\nEspañol (España)"));
    EXPECT_EQ(VozSeleccionada.Descripcion, kEspanol);
    EXPECT_EQ(VozSeleccionada.Idioma, QStringLiteral("ES"));
    EXPECT_EQ(v->spvVoz->Voice().Id(), QStringLiteral("roa/es"));
    EXPECT_EQ(v->spvVoz->EventInterests(), 548);
    // And the values, with their labels.
    EXPECT_EQ(v->scgpdVolumen->Value(), 37);
    EXPECT_EQ(v->scgpsVelocidad->Value(), -3);
    EXPECT_EQ(v->scgpsTono->Value(), 4);
    EXPECT_EQ(v->lVolumen->Caption(), QStringLiteral("Volume 37%"));
    EXPECT_EQ(v->sclVelocidad->Caption(), QStringLiteral("Rate -3"));
    EXPECT_EQ(v->sclTono->Caption(), QStringLiteral("Pitch 4"));
    // The null sink is not heard: the voice button's hint says so.
    EXPECT_EQ(ui::Hint(v->scbVoz), QStringLiteral("Choose a voice\n\nNothing is heard."));
}

TEST_F(VocesVentana, SinRecordarOConUnaVozQueYaNoEstaSeEligeOtra) {
    // The option off: the engine's default voice, the design values.
    Config(QStringLiteral("VoiceLast=0\nVoice=") + kCatala + QStringLiteral("\nVoiceVolume=37\n"));
    TfVnPrincipal* v = Crear();
    EXPECT_EQ(VozSeleccionada.Descripcion, DescripcionMenuVoz(platform::VozPredeterminada().GetDescription()));
    EXPECT_EQ(v->scgpdVolumen->Value(), 100);
    EXPECT_EQ(v->scgpsVelocidad->Value(), 0);
    ventana_.reset();

    // A voice no longer installed: the first voice.
    Config(QStringLiteral("Voice=Old Voice - Nowhere\n"));
    v = Crear();
    EXPECT_EQ(VozSeleccionada.Descripcion, v->pmVoz->actions().at(1)->text());
    EXPECT_EQ(v->spvVoz->Voice(), platform::TodasLasVoces().Item(0));
}

TEST_F(VocesVentana, ElegirUnaVozYCerrarEscribeLasClavesDeLaVoz) {
    Config(QStringLiteral("Voice=") + kEspanol + QStringLiteral("\n"));
    TfVnPrincipal* v = Crear();
    Elemento(v, kCatala)->trigger();
    EXPECT_EQ(v->scbVoz->Caption(), QStringLiteral("eSpeak NG\nCatalà"));
    EXPECT_EQ(VozSeleccionada.Descripcion, kCatala);
    EXPECT_EQ(VozSeleccionada.Idioma, QStringLiteral("CA"));
    EXPECT_EQ(v->spvVoz->Voice().Id(), QStringLiteral("roa/ca"));
    v->scgpdVolumen->SetValue(2);   // springs back to 5
    v->scgpsVelocidad->SetValue(7);
    v->scgpsTono->SetValue(-10);
    EXPECT_TRUE(v->close());

    platform::IniFile ini(Ini());
    const QString s = QStringLiteral("Default");
    EXPECT_EQ(ini.ReadString(s, QStringLiteral("Voice"), {}), kCatala);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("VoiceVolume"), 0), 5);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("VoiceSpeed"), 0), 7);
    EXPECT_EQ(ini.ReadInteger(s, QStringLiteral("VoicePitch"), 0), -10);

    // The next start comes back to all of it.
    ventana_.reset();
    TextosIdioma = new QStringList(platform::DividirLineas(TextosIngles() + TextosOpciones() + TextosHabla({})));
    v = Crear();
    EXPECT_EQ(VozSeleccionada.Descripcion, kCatala);
    EXPECT_EQ(v->scgpdVolumen->Value(), 5);
    EXPECT_EQ(v->sclTono->Caption(), QStringLiteral("Pitch -10"));
}

TEST_F(VocesVentana, SoltarElDialFijaElVolumenDePruebaYLoDevuelveAlMaximo) {
    TfVnPrincipal* v = Crear();
    platform::audio::FijarVolumenOnda(100);
    TfVnPrincipal::FijarVolumenOnda(QStringLiteral("32767,32767"));
    EXPECT_EQ(platform::audio::VolumenOnda(), 50);
    TfVnPrincipal::FijarVolumenOnda(QStringLiteral("65535,0"));
    EXPECT_EQ(platform::audio::VolumenOnda(), 50);
    // The dial's value is the test sound's percent: no point lost to truncation.
    for (int dial : {5, 6, 10, 33, 37, 50, 51, 77, 99, 100}) {
        TfVnPrincipal::FijarVolumenOnda(TextoVolumenOnda(dial));
        EXPECT_EQ(platform::audio::VolumenOnda(), dial) << "dial " << dial;
    }

    // Pressed: held (Tag 69), no hint; moving inside the 30..96 square highlights the dial.
    const QPoint centro(63, 30);
    QTest::mousePress(v->scgpdVolumen, Qt::LeftButton, {}, centro);
    EXPECT_EQ(vcl::Tag(v->scgpdVolumen), vcl::MarcaTag);
    EXPECT_FALSE(ui::ShowHint(v->scgpdVolumen));
    QTest::mouseMove(v->scgpdVolumen, QPoint(40, 40));
    EXPECT_EQ(v->scgpdVolumen->FillColor(), v->scgpdVolumen->palette().color(QPalette::Highlight));
    // Held, a move outside the square keeps the highlight.
    QTest::mouseMove(v->scgpdVolumen, QPoint(110, 60));
    EXPECT_EQ(v->scgpdVolumen->FillColor(), v->scgpdVolumen->palette().color(QPalette::Highlight));
    // Released: the test sound plays at the dial's volume, then full volume comes back.
    const double valor = v->scgpdVolumen->Value();
    EXPECT_GE(valor, 5);
    QTest::mouseRelease(v->scgpdVolumen, Qt::LeftButton, {}, QPoint(110, 60));
    EXPECT_EQ(vcl::Tag(v->scgpdVolumen), 0);
    EXPECT_EQ(platform::audio::VolumenOnda(), 100);
}

TEST_F(VocesVentana, LosDeslizadoresSeResaltanConElFocoOElCursor) {
    TfVnPrincipal* v = Crear();
    const QColor resaltado = v->scgpsTono->palette().color(QPalette::Highlight);
    const QColor reposo = v->scgpsTono->palette().color(QPalette::ButtonText);
    v->scgpsTono->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(v->scgpsTono->TrackColor(), resaltado);
    EXPECT_EQ(v->scgpsTono->TrackAlpha(), 255);
    // The cursor leaves while it keeps the focus: still highlighted.
    v->scgpsVelocidadMouseLeave(v->scgpsTono);
    EXPECT_EQ(v->scgpsTono->TrackColor(), resaltado);
    // The focus goes (the cursor is elsewhere): idle again.
    v->mTexto->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(v->scgpsTono->TrackColor(), reposo);
    EXPECT_EQ(v->scgpsTono->TrackAlpha(), 50);
    EXPECT_TRUE(ui::ShowHint(v->scgpsTono));
}

TEST_F(VocesVentana, LaDemostracionUsaElIdiomaDeLaVozYPreguntaAntesDeBorrar) {
    TfVnPrincipal* v = Crear();
    Elemento(v, kCatala)->trigger();

    // An empty memo is filled without a question, from the voice language's file.
    QTest::mouseClick(v->scbTextoAyuda, Qt::LeftButton);
    const QString d = v->mTexto->Text();
    EXPECT_TRUE(d.startsWith(QStringLiteral("Sentence of CA. <silence msec=\"100\"/>\r\n<volume level=\"50\"></volume>")))
        << d.toStdString();
    EXPECT_TRUE(d.endsWith(QStringLiteral("</context>.\r\n\r\n\r\n")));
    EXPECT_TRUE(v->scbHablar->isEnabled());
    EXPECT_TRUE(v->scbNuevo->isEnabled());
    EXPECT_TRUE(v->scbGuardar->isEnabled());

    // A text of the user's: No keeps it, Yes replaces it.
    v->mTexto->SetText(QStringLiteral("My own text"));
    PulsarResultadoEnModal(mrNo);
    QTest::mouseClick(v->scbTextoAyuda, Qt::LeftButton);
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("Replace the text?"));
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("My own text"));
    Elemento(v, kEspanol)->trigger();
    PulsarResultadoEnModal(mrYes);
    QTest::mouseClick(v->scbTextoAyuda, Qt::LeftButton);
    EXPECT_TRUE(v->mTexto->Text().startsWith(QStringLiteral("Sentence of ES.")));
}
