// Importing a 300-page word-processor document (.docx): about 150,000 words (8 paragraphs of 5 sentences a page) in runs with
// their formatting as word processors write them, headings, tables and fields, through the
// same entry point the import uses: the reader alone, and from the file chosen to the memo
// painted with its text. Goal: each under 0.5 s.
#include "../tests/documents/ZipPrueba.h"
#include "../tests/documents/ProsaPrueba.h"
#include "BancoMemo.h"
#include "platform/documents/DocumentoProcesador.h"

#include <benchmark/benchmark.h>

namespace {

// Escapes the XML special characters before encoding as UTF-8, so prose containing them still
// yields well-formed markup inside w:t.
QByteArray Xml(const QString& texto) {
    return texto.toHtmlEscaped().toUtf8();
}

// One run in Calibri at size 22 half-points (11 pt), with bold as w:b plus w:bCs when asked;
// xml:space="preserve" keeps the trailing space each sentence carries into the run.
QByteArray Corrida(const QString& texto, bool negrita = false) {
    return QByteArray("<w:r><w:rPr><w:rFonts w:ascii=\"Calibri\" w:hAnsi=\"Calibri\" w:cs=\"Calibri\"/>") +
           (negrita ? "<w:b/><w:bCs/>" : "") +
           "<w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/><w:lang w:val=\"es-ES\"/></w:rPr>"
           "<w:t xml:space=\"preserve\">" + Xml(texto) + "</w:t></w:r>";
}

// Wraps the given runs in a justified paragraph with its spacing properties, as word processors
// write every paragraph.
QByteArray Parrafo(const QByteArray& corridas) {
    return "<w:p w:rsidR=\"00A1B2C3\" w:rsidRDefault=\"00A1B2C3\"><w:pPr><w:spacing w:after=\"160\" w:line=\"259\" "
           "w:lineRule=\"auto\"/><w:jc w:val=\"both\"/></w:pPr>" + corridas + "</w:p>";
}

// Each page is a bold heading paragraph plus 8 paragraphs of 5 sentences, the third sentence of
// each bold. For 300 pages that gives 300 headings and 2,400 body paragraphs holding 12,000
// sentences.
QByteArray Cuerpo(int paginas) {
    prueba::Prosa prosa;
    QByteArray cuerpo;
    for (int p = 0; p < paginas; ++p) {
        cuerpo += Parrafo(Corrida(QStringLiteral("Capítulo %1").arg(p + 1), true));
        for (int i = 0; i < 8; ++i) {
            QByteArray corridas;
            for (int f = 0; f < 5; ++f) corridas += Corrida(prosa.Frase() + u' ', f == 2);
            // The third paragraph of each page ends with a PAGE field: begin, instruction,
            // separate, the shown result (the page number as a run), end.
            if (i == 2)
                corridas += "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r>"
                            "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r>" + Corrida(QString::number(p + 1)) +
                            "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r>";
            cuerpo += Parrafo(corridas);
        }
        // Pages with index 0, 10, 20 and so on get a 4-by-3 table of one-word cells: 30 tables
        // over 300 pages.
        if (p % 10 == 0) {
            cuerpo += "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr>";
            for (int fila = 0; fila < 4; ++fila) {
                cuerpo += "<w:tr>";
                for (int celda = 0; celda < 3; ++celda)
                    cuerpo += "<w:tc><w:tcPr><w:tcW w:w=\"3000\" w:type=\"dxa\"/></w:tcPr>" +
                              Parrafo(Corrida(prosa.Palabra())) + "</w:tc>";
                cuerpo += "</w:tr>";
            }
            cuerpo += "</w:tbl>";
        }
    }
    return cuerpo;
}

void BM_ImportarDocx300Paginas(benchmark::State& state) {
    QTemporaryDir carpeta;
    // The document is built, packaged and written once, outside the timed loop; only the reader
    // runs per iteration.
    const QByteArray cuerpo = Cuerpo(300);
    const QByteArray docx = prueba::PaqueteDocx(cuerpo);
    const QString ruta = prueba::Escribir(carpeta, QStringLiteral("libro.docx"), docx);
    qsizetype caracteres = 0;
    for (auto _ : state) {
        const QString texto = platform::LeerDocumentoProcesador(ruta);
        // Keeps the length from the last iteration for the counters below.
        caracteres = texto.size();
        benchmark::DoNotOptimize(texto);
    }
    state.counters["file_MB"] = double(docx.size()) / (1024 * 1024);
    state.counters["xml_MB"] = double(cuerpo.size()) / (1024 * 1024);
    state.counters["chars"] = double(caracteres);
    // An estimate assuming about 6 characters per word, space included.
    state.counters["words"] = double(caracteres) / 6;
}
// MinTime(2.0) repeats iterations until at least 2 seconds have run.
BENCHMARK(BM_ImportarDocx300Paginas)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ImportarDocx300PaginasAlMemo(benchmark::State& state) {
    QTemporaryDir carpeta;
    // The same document again; here the timed part also covers setting the memo's text and waiting
    // for its paint.
    const QString ruta = prueba::Escribir(carpeta, QStringLiteral("libro.docx"), prueba::PaqueteDocx(Cuerpo(300)));
    banco::ImportarAlMemo(state, [&] { return platform::LeerDocumentoProcesador(ruta); });
}
BENCHMARK(BM_ImportarDocx300PaginasAlMemo)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Both goals are 500 ms; the figures are printed after all runs.
int main(int argc, char** argv) {
    return banco::EjecutarConMemo(argc, argv,
                           {{"BM_ImportarDocx300Paginas", "word-processor document, 300 pages, reader", 500},
                            {"BM_ImportarDocx300PaginasAlMemo", "word-processor document, 300 pages, reader + memo painted", 500}});
}
