// Synthesis throughput through our speech layer (SpVoice -> worker -> null sink without
// pacing) against the espeak-ng program writing a WAV file (-w), on the same text and
// voice, both on one processor. Goal: at least 90% of espeak-ng's speed.
#include "UnProcesador.h"
#include "platform/audio/SalidaNula.h"
#include "platform/speech/SpVoice.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace {

// Fixed seed 7 gives both benchmarks the same text. "the" appears twice in the 23-word list, so it
// is drawn about twice as often as any other word.
QString TextoIngles(int palabras) {
    static const char* lista[] = {"the", "quick", "brown", "fox", "jumps", "over", "a", "lazy", "dog",
                                  "while", "reading", "several", "long", "stories", "about", "rivers",
                                  "mountains", "and", "quiet", "villages", "near", "the", "sea"};
    std::mt19937 azar(7);
    QString t;
    for (int i = 0; i < palabras; ++i) {
        t += QString::fromLatin1(lista[azar() % std::size(lista)]);
        t += (i % 12 == 11) ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return t;
}

// Picks the voice described as English (America) to match espeak-ng's -v en-us; if none matches,
// the voice already set is returned, so SetVoice changes nothing.
platform::SpObjectToken VozIngles(platform::SpVoice& voz) {
    const platform::SpObjectTokens voces = voz.GetVoices();
    for (int i = 0; i < voces.Count(); ++i)
        if (voces.Item(i).GetDescription(0) == u"eSpeak NG - English (America)") return voces.Item(i);
    return voz.Voice();
}

constexpr int Palabras = 5000;
// Best (shortest) time of any iteration; 0 means no iteration has finished yet.
double segundosEspeak = 0;
double segundosCapa = 0;

// The text goes to a temporary file read by espeak-ng -f; the timed span includes starting the
// process and writing the WAV file. A nonzero exit status marks the benchmark as failed.
void EspeakNgW(benchmark::State& state) {
    QTemporaryDir dir;
    const QString texto = dir.filePath("t.txt");
    QFile f(texto);
    f.open(QIODevice::WriteOnly);
    f.write(TextoIngles(Palabras).toUtf8());
    f.close();
    const std::string orden = "espeak-ng -v en-us -w " + dir.filePath("o.wav").toStdString() + " -f " +
                              texto.toStdString();
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        if (std::system(orden.c_str()) != 0) state.SkipWithError("espeak-ng failed");
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        segundosEspeak = segundosEspeak == 0 ? s : std::min(segundosEspeak, s);
    }
}

void NuestraCapa(benchmark::State& state) {
    // A rate of 0 makes the null sink take blocks without pacing, so the time is synthesis and the
    // layer's own work only.
    platform::SpVoice voz(std::make_unique<platform::audio::SalidaNula>(0));
    voz.SetVoice(VozIngles(voz));
    // Word-boundary and audio-level events are requested, so the measured work includes producing
    // them.
    voz.SetEventInterests(platform::SVEEndInputStream | platform::SVEWordBoundary | platform::SVEAudioLevel);
    const QString texto = TextoIngles(Palabras);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Speak without the async flag is timed until it returns.
        voz.Speak(texto, platform::SVSFDefault);
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        segundosCapa = segundosCapa == 0 ? s : std::min(segundosCapa, s);
        // Delivers the events queued during Speak before the next round.
        QCoreApplication::processEvents();
    }
}

BENCHMARK(EspeakNgW)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(NuestraCapa)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Called before anything else, so the whole run, espeak-ng started from it included, stays on
    // one processor as the comparison requires.
    banco::FijarEnUnProcesador();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The ratio is espeak-ng's time over ours: 2.0 s against 2.2 s gives 0.91, which meets the
    // goal of 0.90.
    if (segundosEspeak > 0 && segundosCapa > 0)
        std::printf("throughput %d words: espeak-ng -w %.2f s, our layer %.2f s, speed ratio %.2f (goal >= 0.90)\n",
                    Palabras, segundosEspeak, segundosCapa, segundosEspeak / segundosCapa);
    return 0;
}
