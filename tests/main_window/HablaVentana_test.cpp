// Speaking on the main window with the real engine (null sink, fast): the speaking state, the
// spoken words selected in the memo, the level meter, Stop, Pause with the sentence skips, the
// end of a speech, a text the engine refuses, text improvement before speaking, no voice, and
// no sound server.
#include "EntornoHabla.h"
#include "platform/ui/Hint.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace prueba;

namespace {

struct PalabraVista {
    int inicio;
    QString texto;
};

}  // namespace

class HablaVentana : public EntornoHabla {
protected:
    void SetUp() override {
        PrepararHabla();
        v = Crear();
        ASSERT_FALSE(VozSeleccionada.Idioma.isEmpty());
        // After the window's own handler: what the memo shows for each word.
        QObject::connect(v->spvVoz, &platform::SpVoice::Word, v, [this](int, const QVariant&, int, int) {
            palabras.push_back({v->mTexto->SelStart(), v->mTexto->SelText()});
        });
        QObject::connect(v->spvVoz, &platform::SpVoice::AudioLevel, v, [this](int, const QVariant&, int) {
            medidorMaximo = qMax(medidorMaximo, v->scgpmVolumen->Value());
        });
    }

    void Hablar(const QString& texto, int inicio, int longitud) {
        v->mTexto->SetText(texto);
        v->mTexto->Seleccionar(inicio, longitud);
        palabras.clear();
        QTest::mouseClick(v->scbHablar, Qt::LeftButton);
    }

    QStringList Textos() const {
        QStringList r;
        for (const PalabraVista& p : palabras) r << p.texto;
        return r;
    }

    TfVnPrincipal* v = nullptr;
    std::vector<PalabraVista> palabras;
    double medidorMaximo = 0;
};

TEST_F(HablaVentana, LasPalabrasSeSeleccionanEnOrdenYAlFinalVuelveElReposo) {
    const QString texto = QStringLiteral("Good morning, dear friends.\r\nThe weather is fine today.");
    Hablar(texto, 5, 0);
    EsperarEstadoHablando(v);
    EXPECT_EQ(InicioSeleccion, 5);
    EXPECT_EQ(LongitudSeleccion, 0);
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }));

    EXPECT_EQ(Textos(), (QStringList{"Good", "morning", "dear", "friends", "The", "weather", "is", "fine", "today"}));
    for (size_t i = 1; i < palabras.size(); ++i) EXPECT_GT(palabras[i].inicio, palabras[i - 1].inicio);
    EXPECT_EQ(palabras[4].inicio, texto.indexOf(QStringLiteral("The")));   // the line break counts two
    EXPECT_GT(medidorMaximo, 0);
    // The idle state and the caret where it was.
    EsperarEstadoReposo(v);
    EXPECT_EQ(v->mTexto->SelStart(), 5);
    EXPECT_EQ(v->mTexto->SelLength(), 0);
    EXPECT_EQ(v->mTexto->Text(), texto);
    // The meter falls back to 0 on the timer.
    EXPECT_TRUE(EsperarQue([&] { return v->scgpmVolumen->Value() == 0 && !v->tiVolumen->isActive(); }, 10000));
}

TEST_F(HablaVentana, ConSeleccionSoloSeLeeLaSeleccionYVuelveAlFinal) {
    const QString texto = QStringLiteral("One two three four five six.");
    const int inicio = texto.indexOf(QStringLiteral("three"));
    const int longitud = QStringLiteral("three four").size();
    Hablar(texto, inicio, longitud);
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }));
    EXPECT_EQ(Textos(), (QStringList{"three", "four"}));
    EXPECT_EQ(v->mTexto->SelStart(), inicio);
    EXPECT_EQ(v->mTexto->SelLength(), longitud);
}

TEST_F(HablaVentana, PausaDesactivaLosSaltosYDetenerEnPausaReanudaYPurga) {
    // Slower playback, so the speech is surely still running when the buttons are pressed.
    qputenv("PARLOMIR_AUDIO_SPEED", "2");
    ventana_.reset();
    v = Crear();
    QObject::connect(v->spvVoz, &platform::SpVoice::Word, v, [this](int, const QVariant&, int, int) {
        palabras.push_back({v->mTexto->SelStart(), v->mTexto->SelText()});
    });
    QString texto;
    for (int i = 0; i < 20; ++i) texto += QStringLiteral("This is sentence number %1 of a long text. ").arg(i + 1);
    Hablar(texto, 0, 0);
    ASSERT_TRUE(EsperarQue([&] { return !palabras.empty(); }));

    // Pause: the sentence skips are disabled while paused, and no word comes.
    QTest::mouseClick(v->scbPausar, Qt::LeftButton);
    EXPECT_TRUE(v->scbPausar->Down());
    EXPECT_FALSE(v->scbAnterior->isEnabled());
    EXPECT_FALSE(v->scbSiguiente->isEnabled());
    QTest::qWait(100);
    const size_t enPausa = palabras.size();
    QTest::qWait(400);
    EXPECT_EQ(palabras.size(), enPausa);
    EXPECT_TRUE(v->scbDetener->isEnabled());

    // Stop while paused: the speech is resumed and purged; its end brings the idle state.
    QTest::mouseClick(v->scbDetener, Qt::LeftButton);
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }, 10000));
    EsperarEstadoReposo(v);
    EXPECT_EQ(vcl::Tag(v->scgpmVolumen), 0);
    EXPECT_EQ(v->mTexto->SelStart(), 0);
    EXPECT_EQ(v->mTexto->SelLength(), 0);
    const size_t alDetener = palabras.size();
    QTest::qWait(300);
    EXPECT_EQ(palabras.size(), alDetener);
    EXPECT_LT(alDetener, 40u);
}

TEST_F(HablaVentana, ReanudarActivaLosSaltosYSiguienteSaltaUnaFrase) {
    qputenv("PARLOMIR_AUDIO_SPEED", "2");
    ventana_.reset();
    v = Crear();
    QObject::connect(v->spvVoz, &platform::SpVoice::Word, v, [this](int, const QVariant&, int, int) {
        palabras.push_back({v->mTexto->SelStart(), v->mTexto->SelText()});
    });
    const QString texto = QStringLiteral(
        "Alpha bravo charlie delta echo foxtrot golf hotel india juliett alpha bravo charlie delta echo foxtrot "
        "golf hotel india juliett. Kilo lima mike november oscar papa. Quebec romeo sierra.");
    Hablar(texto, 0, 0);
    ASSERT_TRUE(EsperarQue([&] { return !palabras.empty(); }));
    QTest::mouseClick(v->scbPausar, Qt::LeftButton);
    QTest::mouseClick(v->scbPausar, Qt::LeftButton);
    EXPECT_FALSE(v->scbPausar->Down());
    EXPECT_TRUE(v->scbAnterior->isEnabled());
    EXPECT_TRUE(v->scbSiguiente->isEnabled());

    // Next sentence: the highlight goes on in the second sentence.
    ASSERT_LT(palabras.back().inicio, texto.indexOf(QStringLiteral("Kilo")) - 40);
    QTest::mouseClick(v->scbSiguiente, Qt::LeftButton);
    const size_t antes = palabras.size();
    ASSERT_TRUE(EsperarQue([&] { return palabras.size() > antes; }, 10000));
    EXPECT_EQ(palabras[antes].texto, QStringLiteral("Kilo"));
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }));
    EsperarEstadoReposo(v);
}

TEST_F(HablaVentana, TextoQueElMotorRechazaAvisaYVuelveAlReposo) {
    const QString texto = QStringLiteral("<volume level=\"50\">A tag never closed");
    PulsarResultadoEnModal(mrOk);
    Hablar(texto, 3, 0);
    // The refusal comes from the engine's worker, once it has looked at the text.
    EsperarQue([] { return UltimoTextoModal() == QStringLiteral("The text could not be read aloud."); }, 10000);
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("The text could not be read aloud."));
    EsperarEstadoReposo(v);
    EXPECT_EQ(v->mTexto->SelStart(), 3);
    EXPECT_EQ(v->mTexto->SelLength(), 0);
    // Ordinary text with "&" and "<" is spoken, not refused.
    Hablar(QStringLiteral("Salt & pepper, 3 < 4."), 0, 0);
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }));
    EXPECT_TRUE(Textos().contains(QStringLiteral("Salt")));
    EXPECT_TRUE(Textos().contains(QStringLiteral("pepper")));
}

TEST_F(HablaVentana, ConLaMejoraElMemoSeReescribeAntesDeHablar) {
    EscribirListaEn(CarpetaComun, VozSeleccionada.Idioma,
                    {{QStringLiteral("Dr"), QStringLiteral("Doctor"), true}});
    v->sccbCorreccion->SetChecked(true);
    // The caret after "Smith": the replacement before it moves it by four.
    Hablar(QStringLiteral("Dr Smith is here."), 8, 0);
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }));
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Doctor Smith is here."));
    EXPECT_EQ(Textos(), (QStringList{"Doctor", "Smith", "is", "here"}));
    EXPECT_EQ(v->mTexto->SelStart(), 12);
    EXPECT_EQ(TextoMejorado, v->mTexto->Text());
}

TEST_F(HablaVentana, SinVozHablarSeNiegaConUnMensaje) {
    VozSeleccionada = {};
    v->mTexto->SetText(QStringLiteral("Hello."));
    PulsarResultadoEnModal(mrOk);
    QTest::mouseClick(v->scbHablar, Qt::LeftButton);
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("No voice is installed."));
    EsperarEstadoReposo(v);
    QTest::qWait(200);
    EXPECT_TRUE(palabras.empty());
}

TEST_F(HablaVentana, UnaSubidaDelMedidorActivaElTemporizadorSinReiniciarlo) {
    v->spvVozAudioLevel(0, QVariant(), 30);   // 42
    ASSERT_EQ(v->scgpmVolumen->Value(), 42);
    ASSERT_TRUE(v->tiVolumen->isActive());
    // No events run meanwhile, so the timer cannot tick: a rise 40 ms later must leave it
    // running towards its first tick, not start its 100 ms again.
    QThread::msleep(40);
    v->spvVozAudioLevel(0, QVariant(), 60);   // 84
    EXPECT_EQ(v->scgpmVolumen->Value(), 84);
    EXPECT_TRUE(v->tiVolumen->isActive());
    EXPECT_LE(v->tiVolumen->remainingTime(), 75);
    // It falls on the timer's beat: 84, 59, 39, 24, 9, 0.
    EXPECT_TRUE(EsperarQue([&] { return v->scgpmVolumen->Value() == 0 && !v->tiVolumen->isActive(); }, 10000));
}

// No sound server at all: speaking runs on the silent clock and ends as always, and the user
// is told once, in a box, that nothing is heard (the voice button's hint says it too).
class HablaSinServidor : public EntornoHabla {
protected:
    void SetUp() override {
        PrepararHabla();
        qunsetenv("PARLOMIR_AUDIO");
        qputenv("PULSE_SERVER", ("unix:" + sinServidor_.filePath(QStringLiteral("nobody.sock"))).toUtf8());
        v = Crear();
    }
    void TearDown() override {
        EntornoHabla::TearDown();
        qunsetenv("PULSE_SERVER");
    }
    QTemporaryDir sinServidor_;
    TfVnPrincipal* v = nullptr;
};

TEST_F(HablaSinServidor, SeHablaEnSilencioYSeAvisaUnaVez) {
    ASSERT_FALSE(v->spvVoz->SalidaAudible());
    EXPECT_TRUE(ui::Hint(v->scbVoz).contains(QStringLiteral("Nothing is heard.")));
    v->mTexto->SetText(QStringLiteral("Nobody hears these words."));
    PulsarResultadoEnModal(mrOk, 30000);
    QTest::mouseClick(v->scbHablar, Qt::LeftButton);
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v) && UltimoTextoModal() == QStringLiteral("Nothing is heard."); }));
    EsperarEstadoReposo(v);

    // The second time nothing more is said: the speech just runs and ends.
    bool caja = false;
    QObject::connect(v->spvVoz, &platform::SpVoice::Word, v, [&] {
        if (QApplication::activeModalWidget()) caja = true;
    });
    QTest::mouseClick(v->scbHablar, Qt::LeftButton);
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }));
    QTest::qWait(300);
    EXPECT_FALSE(caja);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
