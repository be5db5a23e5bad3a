// Text improvement speed: a 1,000-entry list over a text of 1,000,000 UTF-16 code units
// making about 20,000 replacements, with the fast run. The plain run (whole text re-read
// and rewritten per replacement) is measured on a tenth and a fifth of that text, where it
// takes well under a second, and the fast run again on the tenth for the ratio; with
// PARLOMIR_BENCH_FULL=1 the plain run also goes over the full text (over a minute).
#include "speech/MejoraTexto.h"
#include "speech/MejoraTextoLiteral.h"

#include <benchmark/benchmark.h>

#include <QSet>
#include <QtGlobal>
#include <algorithm>
#include <cstdio>
#include <map>
#include <random>

namespace {

struct Datos {
    QString texto;
    QList<tEntradaLista> lista;
};

QString Palabra(std::mt19937& rng, int min, int max) {
    static const char letras[] = "abcdefghijklmnopqrstuvwxyz";
    QString s;
    const int n = std::uniform_int_distribution<int>(min, max)(rng);
    for (int i = 0; i < n; ++i) s += QChar(letras[std::uniform_int_distribution<int>(0, 25)(rng)]);
    s += QString::fromUtf8("áéíóúñ").at(std::uniform_int_distribution<int>(0, 5)(rng));
    return s;
}

// The list in applying order (longest original first), and a text of the given length in
// which about 15 % of the words are originals of the list.
const Datos& Preparar(qsizetype largo) {
    static std::map<qsizetype, Datos> cache;
    auto it = cache.find(largo);
    if (it != cache.end()) return it->second;

    std::mt19937 rng(12345);
    QSet<QString> usadas;
    auto unica = [&](int min, int max) {
        QString w;
        do w = Palabra(rng, min, max);
        while (usadas.contains(w));
        usadas.insert(w);
        return w;
    };
    Datos d;
    for (int i = 0; i < 1000; ++i) {
        tEntradaLista e;
        e.Original = unica(2, 9);
        e.Reemplazo = Palabra(rng, 2, 12);
        if (i % 7 == 0) e.Reemplazo += QStringLiteral(", ") + Palabra(rng, 2, 8);
        e.MayMin = i % 3 == 0;
        d.lista.append(e);
    }
    QStringList relleno;
    for (int i = 0; i < 3000; ++i) relleno.append(unica(1, 8));
    std::stable_sort(d.lista.begin(), d.lista.end(),
                     [](const tEntradaLista& a, const tEntradaLista& b) { return a.Original.size() > b.Original.size(); });

    const QString separadores[] = {QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(", "),
                                   QStringLiteral(". "), QStringLiteral("\r\n")};
    std::uniform_int_distribution<int> cien(0, 99);
    d.texto.reserve(largo + 32);
    while (d.texto.size() < largo) {
        if (cien(rng) < 15) {
            const tEntradaLista& e = d.lista[std::uniform_int_distribution<int>(0, 999)(rng)];
            // Entries that ignore letter case also meet capitalised words.
            if (!e.MayMin && cien(rng) < 30)
                d.texto += e.Original.left(1).toUpper() + e.Original.mid(1);
            else
                d.texto += e.Original;
        } else {
            d.texto += relleno[std::uniform_int_distribution<int>(0, 2999)(rng)];
        }
        d.texto += separadores[std::uniform_int_distribution<int>(0, 5)(rng)];
    }
    d.texto.truncate(largo);
    return cache.emplace(largo, std::move(d)).first->second;
}

constexpr qsizetype kGrande = 1000000;
constexpr qsizetype kPequeno = 100000;

void BM_MejoraRapida(benchmark::State& state) {
    const Datos& d = Preparar(state.range(0));
    int reemplazos = 0;
    for (auto _ : state) {
        const tResultadoMejora r = MejorarTexto(d.texto, 1000, 5000, d.lista);
        reemplazos = r.Reemplazos;
        benchmark::DoNotOptimize(r.Texto.constData());
    }
    state.counters["replacements"] = reemplazos;
}

void BM_MejoraLiteral(benchmark::State& state) {
    const Datos& d = Preparar(state.range(0));
    int reemplazos = 0;
    for (auto _ : state) {
        const tResultadoMejora r = MejorarTextoLiteral(d.texto, 1000, 5000, d.lista);
        reemplazos = r.Reemplazos;
        benchmark::DoNotOptimize(r.Texto.constData());
    }
    state.counters["replacements"] = reemplazos;
}

BENCHMARK(BM_MejoraRapida)->Arg(kGrande)->Arg(kPequeno)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MejoraLiteral)->Arg(kPequeno)->Arg(2 * kPequeno)->Unit(benchmark::kMillisecond)->Iterations(1);

// Keeps each run's time so that main can print the ratio.
class Registro : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration) tiempos[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    std::map<std::string, double> tiempos;  // milliseconds
};

}  // namespace

int main(int argc, char** argv) {
    // The plain run over the full text takes over a minute; it runs only when asked for.
    const bool completo = qEnvironmentVariableIsSet("PARLOMIR_BENCH_FULL");
    if (completo)
        benchmark::RegisterBenchmark("BM_MejoraLiteral/1000000", BM_MejoraLiteral)
            ->Arg(kGrande)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    Registro registro;
    benchmark::RunSpecifiedBenchmarks(&registro);
    const auto& t = registro.tiempos;
    // The run's time by its name without options ("BM_x/100000" for "BM_x/100000/iterations:1").
    auto buscar = [&](const std::string& base) {
        for (const auto& [nombre, ms] : t)
            if (nombre == base || nombre.rfind(base + "/", 0) == 0) return ms;
        return -1.0;
    };
    const double rapidoGrande = buscar("BM_MejoraRapida/1000000");
    const double rapidoPequeno = buscar("BM_MejoraRapida/100000");
    const double literalPequeno = buscar("BM_MejoraLiteral/100000");
    const double literalDoble = buscar("BM_MejoraLiteral/200000");
    const double literalGrande = buscar("BM_MejoraLiteral/1000000/1000000");
    std::printf("\nfast run, 1,000,000 code units, 1,000 entries: %.1f ms (goal: under 500 ms)\n", rapidoGrande);
    if (literalGrande > 0)
        std::printf("plain run on the same: %.0f ms; plain / fast = %.0f\n", literalGrande, literalGrande / rapidoGrande);
    else
        std::printf("plain run on the full text skipped (over a minute; set PARLOMIR_BENCH_FULL=1 to run it)\n");
    if (rapidoPequeno > 0 && literalPequeno > 0)
        std::printf("plain run on 100,000 code units: %.1f ms; fast run on the same: %.2f ms; plain / fast = %.0f\n",
                    literalPequeno, rapidoPequeno, literalPequeno / rapidoPequeno);
    if (literalPequeno > 0 && literalDoble > 0)
        std::printf("plain run on 200,000 code units: %.1f ms, %.1f times its time on half the text\n", literalDoble,
                    literalDoble / literalPequeno);
    benchmark::Shutdown();
    return 0;
}
