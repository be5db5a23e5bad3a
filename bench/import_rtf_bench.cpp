// Importing a 2 MB rich-text file as a word processor writes it: font table, styles,
// formatting groups, 8-bit escapes, Unicode escapes, fields and tables. The reader alone,
// and from the file chosen to the memo painted with its text. Goal: each under 0.5 s.
#include "../tests/documents/ProsaPrueba.h"
#include "BancoMemo.h"
#include "platform/documents/DocumentoRTF.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray Escapar(const QString& texto) {
    QByteArray rtf;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80) rtf += char(u);
        else if (u < 0x100) rtf += "\\'" + QByteArray::number(u, 16);
        else rtf += "\\u" + QByteArray::number(int(int16_t(u))) + "?";
    }
    return rtf;
}

// The header holds a font table with three fonts (one with a Cyrillic charset), a colour table, a
// stylesheet and an info group.
QByteArray Rtf(qsizetype tamano) {
    prueba::Prosa prosa;
    QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang3082{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
        "{\\f1\\fswiss\\fcharset0 Arial;}{\\f2\\fnil\\fcharset204 Arial CYR;}}"
        "{\\colortbl ;\\red0\\green0\\blue255;}{\\stylesheet{\\s0 Normal;}{\\s1 heading 1;}}"
        "{\\info{\\title Banco}{\\author Parlomir}}\\viewkind4\\uc1\n";
    int n = 0;
    // Paragraphs are added until the size reaches tamano, so the result exceeds it by at most one
    // paragraph plus the closing brace.
    while (rtf.size() < tamano) {
        ++n;
        rtf += "\\pard\\sa200\\sl276\\slmult1\\f0\\fs24 ";
        // Four sentences per paragraph, each followed by a bold word, an italic word in colour 1
        // (blue) and a tab.
        for (int i = 0; i < 4; ++i) {
            rtf += Escapar(prosa.Frase()) + " {\\b " + Escapar(prosa.Palabra()) + "} {\\i\\cf1 " +
                   Escapar(prosa.Palabra()) + "}\\tab ";
        }
        // Every tenth paragraph carries a hyperlink field whose shown result is underlined text.
        if (n % 10 == 0)
            rtf += "{\\field{\\*\\fldinst{HYPERLINK \"https://example.com\"}}{\\fldrslt{\\ul enlace}}}";
        // Every 25th paragraph adds a one-row, two-cell table.
        if (n % 25 == 0)
            rtf += "\\par\\trowd\\cellx3000\\cellx6000\\pard\\intbl Uno\\cell Dos\\cell\\row\\pard ";
        rtf += "\\par\n";
    }
    return rtf + "}";
}

void BM_ImportarRtf2MB(benchmark::State& state) {
    QTemporaryDir carpeta;
    const QByteArray rtf = Rtf(2 * 1024 * 1024);
    const QString ruta = prueba::Escribir(carpeta, QStringLiteral("texto.rtf"), rtf);
    qsizetype caracteres = 0;
    for (auto _ : state) {
        const QString texto = platform::LeerDocumentoRTF(ruta);
        caracteres = texto.size();
        benchmark::DoNotOptimize(texto);
    }
    // Bytes per iteration times iterations lets the report show throughput.
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["MB"] = double(rtf.size()) / (1024 * 1024);
    state.counters["chars"] = double(caracteres);
}
BENCHMARK(BM_ImportarRtf2MB)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ImportarRtf2MBAlMemo(benchmark::State& state) {
    QTemporaryDir carpeta;
    const QString ruta = prueba::Escribir(carpeta, QStringLiteral("texto.rtf"), Rtf(2 * 1024 * 1024));
    // The same file, now timed up to the memo painted with the text.
    banco::ImportarAlMemo(state, [&] { return platform::LeerDocumentoRTF(ruta); });
}
BENCHMARK(BM_ImportarRtf2MBAlMemo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Both goals are 500 ms.
int main(int argc, char** argv) {
    return banco::EjecutarConMemo(argc, argv,
                           {{"BM_ImportarRtf2MB", "rich text, 2 MB, reader", 500},
                            {"BM_ImportarRtf2MBAlMemo", "rich text, 2 MB, reader + memo painted", 500}});
}
