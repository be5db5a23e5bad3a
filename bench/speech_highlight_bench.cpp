// Highlight accuracy: how late a word event reaches its handler after the first sample of
// its word was played, measured against the output's played-sample clock (the null sink
// at real time). Goal: every word within 30 ms.
#include "platform/audio/SalidaNula.h"
#include "platform/speech/SpVoice.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Totals over all words of the single run. peorAdelanto starts at 0 and only goes below 0 if some
// word event arrives before its first sample is played, so a printed 0 means none was early.
double peorRetraso = 0, retrasoMedio = 0, peorAdelanto = 0;
size_t palabras = 0;

void Resaltado(benchmark::State& state) {
    // A rate of 1.0 paces the null sink at real time, so its played-sample count follows what a
    // listener would hear.
    auto salida = std::make_unique<platform::audio::SalidaNula>(1.0);
    // Raw pointer taken before the sink moves into the voice, so the handler can read its clock;
    // it stays valid while voz lives.
    platform::audio::SalidaNula* reloj = salida.get();
    platform::SpVoice voz(std::move(salida));
    voz.SetEventInterests(platform::SVEEndInputStream | platform::SVEWordBoundary | platform::SVEAudioLevel);
    std::vector<double> retrasos;
    QEventLoop bucle;
    QObject::connect(&voz, &platform::SpVoice::Word, [&](int, const QVariant& posicion, int, int) {
        // The position counts two units per sample at 22050 samples a second: position 44100 is
        // sample 22050, and with 22710 samples played the delay is 660 / 22050, about 30 ms.
        const double muestra = posicion.toLongLong() / 2.0;
        retrasos.push_back((reloj->Reloj().reproducidas - muestra) / 22050.0);
    });
    // EndStream ends bucle.exec(), so each round returns only after the whole text was spoken and
    // every word event handled.
    QObject::connect(&voz, &platform::SpVoice::EndStream, &bucle, &QEventLoop::quit);
    const QString texto = QStringLiteral(
        "<volume level=\"100\"><rate absspeed=\"3\"><pitch absmiddle=\"0\">Highlighting follows the voice word "
        "by word. Each word is selected when its sound is heard, not when it is computed. The level meter "
        "moves with the same clock.</pitch></rate></volume>");
    for (auto _ : state) {
        retrasos.clear();
        // Async, so the Word handler runs on this thread's event loop inside exec rather than
        // during Speak.
        voz.Speak(texto, platform::SVSFlagsAsync);
        bucle.exec();
    }
    palabras = retrasos.size();
    for (double r : retrasos) {
        peorRetraso = std::max(peorRetraso, r);
        peorAdelanto = std::min(peorAdelanto, r);
        // Each delay is divided by the count before adding, which gives the mean; with no words
        // the loop never runs and the mean stays 0.
        retrasoMedio += r / static_cast<double>(retrasos.size());
    }
    state.counters["words"] = static_cast<double>(palabras);
    state.counters["worst_late_ms"] = peorRetraso * 1000;
    state.counters["mean_late_ms"] = retrasoMedio * 1000;
}

// One iteration only, because the delays are summed into file-level totals that one pass fills.
BENCHMARK(Resaltado)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("highlight: %zu words, delivered %.1f ms after their first sample on average, worst %.1f ms, "
                "earliest %.1f ms (goal: all within 30 ms, none early)\n",
                palabras, retrasoMedio * 1000, peorRetraso * 1000, peorAdelanto * 1000);
    return 0;
}
