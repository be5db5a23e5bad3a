// Choosing the audio output, the report when there is none, and the null sink's clock.
#include "AyudaVoz.h"
#include "platform/audio/SalidaAudio.h"
#include "platform/audio/SalidaNula.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTemporaryDir>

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
    voz.Speak(QStringLiteral("Still followed word by word."), platform::SVSFlagsAsync);
    ASSERT_TRUE(prueba::EsperarQue([&] { return !r.finales.empty(); }, 20000));
    EXPECT_GE(r.palabras.size(), 4u);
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
