// Importing a 10 MB plain-text file without a byte-order mark (the slowest case: the
// bytes are checked as UTF-8 before they are decoded): the reader alone (goal: under
// 0.5 s), and what the user waits for, from the file chosen to the memo painted with its
// text (goal: under 150 ms).
#include "../tests/documents/ProsaPrueba.h"
#include "BancoMemo.h"
#include "platform/text/TextoArchivo.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

const QString& Archivo10MB() {
    static QTemporaryDir carpeta;
    static const QString ruta = [] {
        prueba::Prosa prosa;
        QByteArray bytes;
        while (bytes.size() < 10 * 1024 * 1024) {
            QString parrafo;
            for (int i = 0; i < 5; ++i) parrafo += prosa.Frase() + u' ';
            bytes += parrafo.toUtf8() + "\r\n";
        }
        return prueba::Escribir(carpeta, QStringLiteral("texto.txt"), bytes);
    }();
    return ruta;
}

void BM_ImportarTexto10MB(benchmark::State& state) {
    const QString& ruta = Archivo10MB();
    for (auto _ : state) benchmark::DoNotOptimize(platform::LeerTexto(ruta));
    const double bytes = double(QFileInfo(ruta).size());
    state.SetBytesProcessed(int64_t(state.iterations() * bytes));
    state.counters["MB"] = bytes / (1024 * 1024);
}
BENCHMARK(BM_ImportarTexto10MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ImportarTexto10MBAlMemo(benchmark::State& state) {
    const QString& ruta = Archivo10MB();
    banco::ImportarAlMemo(state, [&] { return platform::LeerTexto(ruta); });
}
BENCHMARK(BM_ImportarTexto10MBAlMemo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    return banco::EjecutarConMemo(argc, argv,
                           {{"BM_ImportarTexto10MB", "plain text, 10 MB, reader", 500},
                            {"BM_ImportarTexto10MBAlMemo", "plain text, 10 MB, reader + memo painted", 150}});
}
