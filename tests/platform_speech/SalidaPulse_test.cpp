// Real audio output on a private PulseAudio daemon (PulsePrivado.h), captured with parec.
// Proves that speech reaches the server, that word events follow the server's playback
// clock, that Pause holds it, and that the test sound honours the wave volume.
#include "PulsePrivado.h"
#include "platform/audio/ArchivoWav.h"
#include "platform/audio/SalidaAudio.h"
#include "platform/audio/SalidaPulse.h"
#include "platform/audio/Sonido.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <memory>

using platform::SpVoice;

using prueba::PulsePrivado;

// Each word event's arrival is timed on the wall clock while the speech plays, and the null sink
// is recorded at the same time, so the test can check both pacing and sound.
TEST_F(PulsePrivado, SpeechReachesTheServerAndWordsFollowThePlayback) {
    auto salida = platform::audio::SalidaPulse::Crear();
    ASSERT_TRUE(salida);
    SpVoice voz(std::move(salida));
    EXPECT_TRUE(voz.SalidaAudible());
    voz.SetEventInterests(4 + 32 + 512);
    prueba::Registro r(voz);
    // The capture starts before Speak, so its 300 ms settle is over before any speech audio
    // reaches the sink.
    Captura captura;

    const QString texto = QStringLiteral("The quick brown fox jumps over the lazy dog.");
    QElapsedTimer reloj;
    reloj.start();
    voz.Speak(texto, platform::SVSFlagsAsync);
    std::vector<qint64> momentos;
    ASSERT_TRUE(prueba::EsperarQue([&] {
        while (momentos.size() < r.palabras.size()) momentos.push_back(reloj.elapsed());
        return !r.finales.empty();
    }));
    const qint64 total = reloj.elapsed();
    ASSERT_GE(r.palabras.size(), 8u);
    // Start offsets must strictly increase, so each word is reported once and in text order.
    for (size_t i = 1; i < r.palabras.size(); ++i) EXPECT_GT(r.palabras[i].inicio, r.palabras[i - 1].inicio);
    EXPECT_EQ(texto.mid(r.palabras.back().inicio, r.palabras.back().largo), QStringLiteral("dog"));
    // Played in real time: the words are spread over the sentence's length (about 2.5 s).
    EXPECT_GT(momentos.back() - momentos.front(), 1200);
    // Over 1.5 s in total shows the voice waited for playback rather than ending when synthesis
    // finished.
    EXPECT_GT(total, 1500);
    EXPECT_FALSE(r.niveles.empty());
    // Pico stops parec; a peak over 2000 on the 16-bit scale means real speech, not near-silence.
    EXPECT_GT(captura.Pico(), 2000) << "the speech was heard on the server";
}

TEST_F(PulsePrivado, PauseCorksThePlayback) {
    auto salida = platform::audio::SalidaPulse::Crear();
    ASSERT_TRUE(salida);
    SpVoice voz(std::move(salida));
    prueba::Registro r(voz);
    voz.Speak(QStringLiteral("One two three four five six seven eight nine ten eleven twelve."),
              platform::SVSFlagsAsync);
    ASSERT_TRUE(prueba::EsperarQue([&] { return r.palabras.size() >= 2; }));
    voz.Pause();
    // A predicate that is never true makes this a plain 100 ms wait, so events already on their
    // way arrive before the count.
    prueba::EsperarQue([] { return false; }, 100);
    const size_t alPausar = r.palabras.size();
    // A full second with no new word shows the playback clock is held.
    prueba::EsperarQue([] { return false; }, 1000);
    EXPECT_EQ(r.palabras.size(), alPausar);
    EXPECT_TRUE(r.finales.empty());
    voz.Resume();
    ASSERT_TRUE(prueba::EsperarQue([&] { return !r.finales.empty(); }));
    EXPECT_GT(r.palabras.size(), alPausar);
    // A purge of nothing does no harm.
    voz.Speak(QString(), platform::SVSFPurgeBeforeSpeak);
}

TEST_F(PulsePrivado, TestSoundPlaysAtTheWaveVolume) {
    const QString wav = dir_->filePath(QStringLiteral("tono.wav"));
    {
        QFile f(wav);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Half a second of mono 16-bit audio is 11,025 samples, so the header gives 22,050 data
        // bytes.
        const int muestras = 22050 / 2;
        f.write(platform::audio::CabeceraWav(22050, 1, 16, muestras * 2));
        for (int i = 0; i < muestras; ++i) {
            const auto v = static_cast<qint16>(16000 * std::sin(2 * M_PI * 440 * i / 22050.0));
            char b[2];
            qToLittleEndian(v, b);
            f.write(b, 2);
        }
    }
    int picos[2] = {0, 0};
    const int volumenes[2] = {100, 25};
    for (int k = 0; k < 2; ++k) {
        Captura captura;
        platform::audio::FijarVolumenOnda(volumenes[k]);
        EXPECT_TRUE(platform::audio::ReproducirWav(wav));
        picos[k] = captura.Pico();
    }
    // Set back to 100 so the 25 from the last pass does not stay in effect afterwards.
    platform::audio::FijarVolumenOnda(100);
    // A 16000-amplitude tone scaled to 25 should peak near 16000 × 25 / 100 = 4000.
    EXPECT_NEAR(picos[0], 16000, 1500);
    EXPECT_NEAR(picos[1], 4000, 600);
    EXPECT_FALSE(platform::audio::ReproducirWav(dir_->filePath(QStringLiteral("missing.wav"))));
}
