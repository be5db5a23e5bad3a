// A sound server that goes away and comes back (a desktop's PulseAudio or PipeWire restarts
// on log-in, on a device change, after a crash), on a private daemon (PulsePrivado.h) that is
// killed and started again on the same socket: speech is heard again from the next Speak, a
// speech that loses its server goes on silently and still ends, and the voice reports each
// outage once.
#include "PulsePrivado.h"
#include "platform/audio/SalidaPulse.h"
#include "platform/audio/SalidaReconectable.h"

#include <gtest/gtest.h>

using platform::SpVoice;
using prueba::PulsePrivado;

namespace {

// Speaks and waits for the end of the stream.
void HablarHastaElFin(SpVoice& voz, prueba::Registro& r, const QString& texto) {
    const size_t finales = r.finales.size();
    voz.Speak(texto, platform::SVSFlagsAsync);
    ASSERT_TRUE(prueba::EsperarQue([&] { return r.finales.size() > finales; }, 60000));
}

}  // namespace

TEST_F(PulsePrivado, AfterTheServerRestartsTheNextSpeakIsHeard) {
    SpVoice voz;   // the output the program's voice gets
    ASSERT_TRUE(voz.SalidaAudible());
    prueba::Registro r(voz);
    int avisos = 0;
    QObject::connect(&voz, &SpVoice::SinSonido, [&] { ++avisos; });
    {
        Captura captura;
        HablarHastaElFin(voz, r, QStringLiteral("The first sentence is heard."));
        EXPECT_GT(captura.Pico(), 2000);
    }
    DetenerServidor(true);
    ArrancarServidor();
    {
        Captura captura;
        const size_t palabras = r.palabras.size();
        HablarHastaElFin(voz, r, QStringLiteral("And so is the second one."));
        EXPECT_GT(captura.Pico(), 2000) << "the second Speak is heard on the restarted server";
        EXPECT_GE(r.palabras.size() - palabras, 5u);
    }
    EXPECT_EQ(avisos, 0) << "the server was back before speaking";
    EXPECT_TRUE(voz.SalidaAudible());
}

TEST_F(PulsePrivado, ASpeechThatLosesItsServerEndsSilentlyAndTheOutageIsToldOnce) {
    // Looked for again only when a take starts: the lost server is noticed by the speech.
    SpVoice voz(std::make_unique<platform::audio::SalidaReconectable>(
        []() -> std::unique_ptr<platform::audio::SalidaAudio> { return platform::audio::SalidaPulse::Crear(); },
        1.0, 3'600'000));
    ASSERT_TRUE(voz.SalidaAudible());
    prueba::Registro r(voz);
    int avisos = 0;
    QObject::connect(&voz, &SpVoice::SinSonido, [&] { ++avisos; });

    const QString largo = QStringLiteral("One two three four five six seven eight nine ten eleven twelve.");
    voz.Speak(largo, platform::SVSFlagsAsync);
    ASSERT_TRUE(prueba::EsperarQue([&] { return r.palabras.size() >= 3; }));
    DetenerServidor(true);
    const size_t alPerderlo = r.palabras.size();
    ASSERT_TRUE(prueba::EsperarQue([&] { return !r.finales.empty(); }, 60000)) << "the speech still ends";
    EXPECT_GT(r.palabras.size(), alPerderlo) << "the words are still followed on the silent clock";
    EXPECT_EQ(largo.mid(r.palabras.back().inicio, r.palabras.back().largo), QStringLiteral("twelve"));
    EXPECT_EQ(avisos, 1);
    EXPECT_FALSE(voz.SalidaAudible());

    // While it is away, speaking still runs and ends; the outage is not told again.
    HablarHastaElFin(voz, r, QStringLiteral("Nobody hears this."));
    EXPECT_EQ(avisos, 1);

    // Back on the same socket: the next Speak connects again and is heard.
    ArrancarServidor();
    {
        Captura captura;
        HablarHastaElFin(voz, r, QStringLiteral("Heard again without a restart."));
        EXPECT_GT(captura.Pico(), 2000);
    }
    EXPECT_TRUE(voz.SalidaAudible());
    EXPECT_EQ(avisos, 1);
}

TEST_F(PulsePrivado, WhileIdleTheVoiceFindsTheServerWhenItComesBack) {
    SpVoice voz;
    ASSERT_TRUE(voz.SalidaAudible());
    DetenerServidor(true);
    EXPECT_TRUE(prueba::EsperarQue([&] { return !voz.SalidaAudible(); }, 20000)) << "the loss is noticed";
    ArrancarServidor();
    EXPECT_TRUE(prueba::EsperarQue([&] { return voz.SalidaAudible(); }, 20000)) << "found again without a Speak";
}
