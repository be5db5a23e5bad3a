// Time from Speak to the first PCM block handed to the audio output, for a 10,000-word
// text (goal <= 30 ms), and from a purge to the first block of the next text (the purge
// must stop the running synthesis within 50 ms).
#include "SalidaMedida.h"
#include "platform/speech/SpVoice.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace {

using banco::Reloj;
using banco::SalidaMedida;

// Fixed seed 3 gives the same text on every run; every twelfth word (i = 11, 23, ...) ends with a
// period, so the synthesis gets sentences. The whole text sits inside absolute rate and pitch
// tags.
QString Texto(int palabras) {
    static const char* lista[] = {"the", "quick", "brown", "fox", "jumps", "over", "a", "lazy", "dog",
                                  "while", "reading", "several", "long", "stories", "about", "rivers"};
    std::mt19937 azar(3);
    QString t = QStringLiteral("<volume level=\"100\"><rate absspeed=\"0\"><pitch absmiddle=\"0\">");
    for (int i = 0; i < palabras; ++i) {
        t += QString::fromLatin1(lista[azar() % std::size(lista)]);
        t += (i % 12 == 11) ? QStringLiteral(". ") : QStringLiteral(" ");
    }
    return t + QStringLiteral("</pitch></rate></volume>");
}

double peorPrimera = 0, peorPurga = 0;

void PrimerBloque(benchmark::State& state) {
    auto salida = std::make_unique<SalidaMedida>();
    SalidaMedida* medida = salida.get();
    platform::SpVoice voz(std::move(salida));
    const QString texto = Texto(10000);
    for (auto _ : state) {
        // Cleared before the clock starts, so the block awaited is taken as the one this Speak
        // produces.
        medida->Olvidar();
        const auto t0 = Reloj::now();
        voz.Speak(texto, platform::SVSFlagsAsync);
        const double s = std::chrono::duration<double>(medida->EsperarPrimera() - t0).count();
        state.SetIterationTime(s);
        peorPrimera = std::max(peorPrimera, s);
        // A purge with an empty text stops the rest of the 10,000 words, so the next iteration
        // starts from an idle voice; processEvents then delivers the events queued meanwhile.
        voz.Speak(QString(), platform::SVSFPurgeBeforeSpeak);
        QCoreApplication::processEvents();
    }
}

// Unlike PrimerBloque, the voice is already speaking when the loop starts, so each timed call must
// first stop the running synthesis and then reach the first block of the new text.
void PurgaYNuevoTexto(benchmark::State& state) {
    auto salida = std::make_unique<SalidaMedida>();
    SalidaMedida* medida = salida.get();
    platform::SpVoice voz(std::move(salida));
    const QString texto = Texto(10000);
    voz.Speak(texto, platform::SVSFlagsAsync);
    medida->EsperarPrimera();
    for (auto _ : state) {
        // The 20 ms sleep keeps the previous text in synthesis at the moment of the purge.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));   // let it run a little
        medida->Olvidar();
        const auto t0 = Reloj::now();
        // Purge and new text go in a single call; the time runs to the first block of the new
        // text.
        voz.Speak(texto, platform::SVSFlagsAsync | platform::SVSFPurgeBeforeSpeak);
        const double s = std::chrono::duration<double>(medida->EsperarPrimera() - t0).count();
        state.SetIterationTime(s);
        peorPurga = std::max(peorPurga, s);
        QCoreApplication::processEvents();
    }
    // Final purge so the voice is silent before it is destroyed.
    voz.Speak(QString(), platform::SVSFPurgeBeforeSpeak);
}

// Manual time reports only the span to the first block; the worst of the 20 iterations is also
// kept for the summary printed by main.
BENCHMARK(PrimerBloque)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(PurgaYNuevoTexto)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("first PCM block after Speak (10,000 words): worst %.1f ms (goal <= 30 ms)\n", peorPrimera * 1000);
    std::printf("purge + next Speak to its first PCM block: worst %.1f ms (goal: purge within 50 ms)\n",
                peorPurga * 1000);
    return 0;
}
