// Reading a version reply: VersionANumero over texts made of many fields ("1.1.1...", the
// worst a server could send within the reply cap), from a kilobyte up to two megabytes.
// The time should grow in step with the length.
#include "app/QeFunciones.h"
#include "platform/vcl/Excepciones.h"

#include <benchmark/benchmark.h>

namespace {

QString Campos(qsizetype largo) {
    QString s;
    s.reserve(largo);
    while (s.size() + 2 < largo) s += QStringLiteral("1.");
    s += u'1';
    return s;
}

void BM_VersionANumeroCampos(benchmark::State& state) {
    const QString texto = Campos(state.range(0));
    for (auto _ : state) {
        try {
            benchmark::DoNotOptimize(VersionANumero(texto));
        } catch (const vcl::EConvertError&) {
        }
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0) * 2);
}
BENCHMARK(BM_VersionANumeroCampos)->RangeMultiplier(4)->Range(1 << 10, 2 << 20)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
