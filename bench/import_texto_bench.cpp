// Importing a 10 MB plain-text file without a byte-order mark (the slowest case: the
// bytes are checked as UTF-8 before they are decoded). Goal: under 0.5 s.
#include "../tests/documents/ProsaPrueba.h"
#include "platform/text/TextoArchivo.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ImportarTexto10MB(benchmark::State& state) {
    QTemporaryDir carpeta;
    prueba::Prosa prosa;
    QByteArray bytes;
    while (bytes.size() < 10 * 1024 * 1024) {
        QString parrafo;
        for (int i = 0; i < 5; ++i) parrafo += prosa.Frase() + u' ';
        bytes += parrafo.toUtf8() + "\r\n";
    }
    const QString ruta = prueba::Escribir(carpeta, QStringLiteral("texto.txt"), bytes);
    for (auto _ : state) benchmark::DoNotOptimize(platform::LeerTexto(ruta));
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["MB"] = double(bytes.size()) / (1024 * 1024);
}
BENCHMARK(BM_ImportarTexto10MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
