// Choosing the audio output, the report when there is none, and the null sink's clock.
#include "AyudaVoz.h"
#include "platform/audio/SalidaAudio.h"
#include "platform/audio/SalidaNula.h"
#include "platform/audio/SalidaReconectable.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <atomic>
#include <thread>

using namespace platform::audio;

TEST(SalidaAudio, WithoutSoundServerTheNullSinkSpeaksAndTheUserIsTold) {
    QTemporaryDir dir;
    qputenv("PULSE_SERVER", ("unix:" + dir.filePath("nobody.sock")).toUtf8());
    qunsetenv("PARLOMIR_AUDIO");
    qputenv("PARLOMIR_AUDIO_SPEED", "50");
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(HaySalidaAudio());
    EXPECT_TRUE(MensajeSinSalidaAudio().contains(QStringLiteral("No audio output")));
    platform::SpVoice voz;
    EXPECT_FALSE(voz.SalidaAudible());
    prueba::Registro r(voz);
    int avisos = 0;
    QObject::connect(&voz, &platform::SpVoice::SinSonido, [&] { ++avisos; });
    voz.Speak(QStringLiteral("Still followed word by word."), platform::SVSFlagsAsync);
    ASSERT_TRUE(prueba::EsperarQue([&] { return !r.finales.empty(); }, 20000));
    EXPECT_GE(r.palabras.size(), 4u);
    EXPECT_EQ(avisos, 1) << "the voice tells that nothing is heard";
    // Told once: the next speech still ends and says nothing more.
    voz.Speak(QStringLiteral("And again."), platform::SVSFlagsAsync);
    ASSERT_TRUE(prueba::EsperarQue([&] { return r.finales.size() == 2; }, 20000));
    EXPECT_GE(r.palabras.size(), 6u);
    EXPECT_EQ(avisos, 1);
    EXPECT_LT(reloj.elapsed(), 15000) << "no long wait for a missing server";

    qputenv("PARLOMIR_AUDIO", "null");
    EXPECT_FALSE(HaySalidaAudio());
    EXPECT_TRUE(MensajeSinSalidaAudio().contains(QStringLiteral("PARLOMIR_AUDIO=null")));
    qunsetenv("PULSE_SERVER");
}

TEST(SalidaNula, ClockRunsAtItsSpeedStopsWhenPausedAndNeverPassesTheWrittenAudio) {
    SalidaNula salida(10);   // 220,500 samples a second
    ASSERT_TRUE(salida.Comenzar(7));
    std::vector<int16_t> bloque(22050, 0);
    ASSERT_TRUE(salida.Escribir(bloque.data(), bloque.size()));   // 0.1 s at this speed
    QElapsedTimer reloj;
    reloj.start();
    ASSERT_TRUE(salida.Terminar());
    EXPECT_GE(reloj.elapsed(), 80);
    EXPECT_EQ(salida.Reloj().toma, 7u);
    EXPECT_EQ(salida.Reloj().reproducidas, 22050);

    salida.Pausar(true);
    ASSERT_TRUE(salida.Escribir(bloque.data(), bloque.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(salida.Reloj().reproducidas, 22050) << "the clock stops while paused";
    salida.Pausar(false);
    ASSERT_TRUE(salida.Terminar());
    EXPECT_EQ(salida.Reloj().reproducidas, 44100);
}

TEST(SalidaNula, CutWakesAWriterBlockedOnAFullQueue) {
    SalidaNula salida(1);
    ASSERT_TRUE(salida.Comenzar(1));
    salida.Pausar(true);
    std::vector<int16_t> bloque(MuestrasEnCola + 1000, 0);
    ASSERT_TRUE(salida.Escribir(bloque.data(), bloque.size()));
    bool resultado = true;
    std::thread escritor([&] { resultado = salida.Escribir(bloque.data(), 100); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    QElapsedTimer reloj;
    reloj.start();
    salida.Cortar();
    escritor.join();
    EXPECT_FALSE(resultado);
    EXPECT_LT(reloj.elapsed(), 1000);
    EXPECT_TRUE(salida.Comenzar(2)) << "a new take plays again";
    EXPECT_EQ(salida.Reloj().reproducidas, 0);
}

namespace {

// A connection to a sound server that can go away: it then fails as a lost PulseAudio
// stream does, and never works again (a server that comes back needs a new connection).
class SalidaQueSeVa : public SalidaNula {
public:
    explicit SalidaQueSeVa(std::shared_ptr<std::atomic<bool>> arriba) : SalidaNula(0), arriba_(std::move(arriba)) {}
    bool Comenzar(uint64_t toma) override { return Conectada() && SalidaNula::Comenzar(toma); }
    bool Escribir(const int16_t* m, size_t n) override { return Conectada() && SalidaNula::Escribir(m, n); }
    bool Terminar() override { return Conectada() && SalidaNula::Terminar(); }
    bool EsAudible() const override { return true; }
    bool Conectada() override {
        if (!*arriba_) perdida_ = true;
        return !perdida_;
    }

private:
    std::shared_ptr<std::atomic<bool>> arriba_;
    std::atomic<bool> perdida_{false};
};

}  // namespace

TEST(SalidaReconectable, FollowsTheServerAwayAndBackAndGoesOnSilentlyFromWhereThePlaybackWas) {
    auto arriba = std::make_shared<std::atomic<bool>>(false);
    int conexiones = 0;
    // The watcher is as good as off: only the takes look for the server.
    SalidaReconectable salida(
        [&]() -> std::unique_ptr<SalidaAudio> {
            if (!*arriba) return nullptr;
            ++conexiones;
            return std::make_unique<SalidaQueSeVa>(arriba);
        },
        0, 3'600'000);
    std::vector<int16_t> bloque(1000, 0);
    EXPECT_FALSE(salida.EsAudible());

    // No server: the take runs on the silent clock; told once for two silent takes.
    for (uint64_t toma : {1, 2}) {
        ASSERT_TRUE(salida.Comenzar(toma));
        ASSERT_TRUE(salida.Escribir(bloque.data(), bloque.size()));
        ASSERT_TRUE(salida.Terminar());
        EXPECT_EQ(salida.Reloj().toma, toma);
        EXPECT_EQ(salida.Reloj().reproducidas, 1000);
    }
    EXPECT_EQ(salida.AvisosSinSonido(), 1u);
    EXPECT_FALSE(salida.EsAudible());

    // The server is back: the next take connects and is heard.
    *arriba = true;
    ASSERT_TRUE(salida.Comenzar(3));
    EXPECT_EQ(conexiones, 1);
    EXPECT_TRUE(salida.EsAudible());
    ASSERT_TRUE(salida.Escribir(bloque.data(), bloque.size()));
    EXPECT_EQ(salida.Reloj().reproducidas, 1000);

    // It goes away in the middle: the take goes on silently from the played position to its end.
    *arriba = false;
    ASSERT_TRUE(salida.Escribir(bloque.data(), bloque.size()));
    ASSERT_TRUE(salida.Terminar());
    EXPECT_EQ(salida.Reloj().toma, 3u);
    EXPECT_EQ(salida.Reloj().reproducidas, 2000);
    EXPECT_FALSE(salida.EsAudible());
    EXPECT_EQ(salida.AvisosSinSonido(), 2u) << "a new outage after sound was heard is told again";

    // A cut take is not an outage.
    *arriba = true;
    ASSERT_TRUE(salida.Comenzar(4));
    EXPECT_EQ(conexiones, 2);
    salida.Cortar();
    EXPECT_FALSE(salida.Escribir(bloque.data(), bloque.size()));
    EXPECT_FALSE(salida.Terminar());
    EXPECT_EQ(salida.AvisosSinSonido(), 2u);
}
