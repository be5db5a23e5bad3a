// Ordering a replacement list for saving (the applying order: longest original text first,
// lines of equal length in editing order) for lists of 40,000 and 1,000,000 lines, and the
// whole save of the 1,000,000-line list (both files written and replaced together). The
// old insertion, which grows with the square of the line count, is measured on 40,000
// lines for comparison (about half a second).
#include "speech/ListasReemplazo.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <map>
#include <random>

namespace {

// Lines "original=replacement,flag" with originals of 1 to 30 letters.
const QStringList& Lineas(qsizetype cantidad) {
    static std::map<qsizetype, QStringList> cache;
    auto it = cache.find(cantidad);
    if (it != cache.end()) return it->second;
    std::mt19937 rng(4242);
    std::uniform_int_distribution<int> largo(1, 30);
    std::uniform_int_distribution<int> letra(0, 25);
    QStringList lineas;
    lineas.reserve(cantidad);
    for (qsizetype i = 0; i < cantidad; ++i) {
        QString original(largo(rng), u'a');
        for (QChar& c : original) c = QChar(u'a' + letra(rng));
        lineas.append(original + QStringLiteral("=replacement %1,%2").arg(i).arg(i % 2));
    }
    return cache.emplace(cantidad, std::move(lineas)).first->second;
}

QList<tEntradaLista> Entradas(qsizetype cantidad) {
    QList<tEntradaLista> entradas;
    entradas.reserve(cantidad);
    for (const QString& linea : Lineas(cantidad)) {
        const qsizetype igual = linea.indexOf(u'=');
        entradas.append({linea.left(igual) + QString::number(entradas.size()), linea.mid(igual + 1), false});
    }
    return entradas;
}

// Each line before the first placed line with a strictly shorter original.
QStringList OrdenPorInsercion(const QStringList& lineas) {
    QList<qsizetype> longitudes;
    QStringList colocadas;
    for (const QString& linea : lineas) {
        const qsizetype n = qMax<qsizetype>(linea.indexOf(u'='), 0);
        qsizetype k = 0;
        while (k < colocadas.size() && longitudes[k] >= n) ++k;
        colocadas.insert(k, linea);
        longitudes.insert(k, n);
    }
    return colocadas;
}

void BM_OrdenAplicacion(benchmark::State& state) {
    const QStringList& lineas = Lineas(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(OrdenAplicacion(lineas).constData());
}

void BM_OrdenPorInsercion(benchmark::State& state) {
    const QStringList& lineas = Lineas(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(OrdenPorInsercion(lineas).constData());
}

void BM_EscribirLista(benchmark::State& state) {
    const QList<tEntradaLista> entradas = Entradas(state.range(0));
    QTemporaryDir dir;
    const QString carpeta = dir.path() + u'/';
    for (auto _ : state) EscribirLista(carpeta, QStringLiteral("EN"), entradas);
}

}  // namespace

BENCHMARK(BM_OrdenAplicacion)->Arg(40000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdenPorInsercion)->Arg(40000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_EscribirLista)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
