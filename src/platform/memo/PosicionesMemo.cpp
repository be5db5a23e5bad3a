#include "platform/memo/PosicionesMemo.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vcl {

// A block's start in memo units: its start in the editor + one extra unit per break before it.
static int InicioMemo(const QTextBlock& bloque) { return bloque.position() + bloque.blockNumber(); }

int LongitudMemo(const QTextDocument& documento) {
    // characterCount counts one trailing paragraph separator that is not part of the text.
    const int editor = documento.characterCount() - 1;
    return editor + (documento.blockCount() - 1);
}

QString TextoMemo(const QTextDocument& documento) {
    QString texto;
    texto.reserve(LongitudMemo(documento));
    for (QTextBlock bloque = documento.begin(); bloque.isValid(); bloque = bloque.next()) {
        if (bloque.blockNumber() > 0) texto += QLatin1String("\r\n");
        texto += bloque.text();
    }
    return texto;
}

QString TextoMemo(const QTextCursor& seleccion) {
    // The editor's raw text has U+2029 between paragraphs.
    QString texto = seleccion.selectedText();
    texto.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return texto;
}

QString TextoMemo(const QTextDocument& documento, int inicioMemo, int finMemo) {
    const int inicio = PosicionMemoAEditor(documento, inicioMemo);
    const int fin = PosicionMemoAEditor(documento, finMemo);
    if (fin <= inicio) return QString();
    QTextCursor seleccion(documento.findBlock(inicio));
    seleccion.setPosition(inicio);
    seleccion.setPosition(fin, QTextCursor::KeepAnchor);
    return TextoMemo(seleccion);
}

namespace {
// What inserting text into the document turns into a line break, besides CR and LF.
constexpr char16_t OtrosSaltos[] = {u'\u2029', u'\uFDD0', u'\uFDD1'};

bool EsSalto(char16_t c) {
    if (c == u'\r' || c == u'\n') return true;
    for (const char16_t otro : OtrosSaltos)
        if (c == otro) return true;
    return false;
}
}  // namespace

bool EnFormaMemo(QStringView texto) {
    // Whole-text scans, each a vectorised search.
    for (const char16_t otro : OtrosSaltos)
        if (texto.contains(QChar(otro))) return false;
    for (qsizetype i = texto.indexOf(u'\r'); i >= 0; i = texto.indexOf(u'\r', i + 1))
        if (i + 1 == texto.size() || texto[i + 1] != u'\n') return false;
    for (qsizetype i = texto.indexOf(u'\n'); i >= 0; i = texto.indexOf(u'\n', i + 1))
        if (i == 0 || texto[i - 1] != u'\r') return false;
    return true;
}

QString AFormaMemo(QStringView texto) {
    const char16_t* origen = texto.utf16();
    const qsizetype largo = texto.size();
    // CR LF is one break and stays; every other break grows from one unit to two.
    const auto esParCrLf = [&](qsizetype i) { return origen[i] == u'\r' && i + 1 < largo && origen[i + 1] == u'\n'; };
    qsizetype crece = 0;
    for (qsizetype i = 0; i < largo; ++i) {
        if (esParCrLf(i)) ++i;
        else if (EsSalto(origen[i])) ++crece;
    }
    QString memo(largo + crece, Qt::Uninitialized);
    char16_t* destino = reinterpret_cast<char16_t*>(memo.data());
    for (qsizetype i = 0; i < largo; ++i) {
        if (!EsSalto(origen[i])) {
            *destino++ = origen[i];
            continue;
        }
        if (esParCrLf(i)) ++i;
        *destino++ = u'\r';
        *destino++ = u'\n';
    }
    return memo;
}

int PosicionEditorAMemo(const QTextDocument& documento, int posicionEditor) {
    const int longitud = documento.characterCount() - 1;
    posicionEditor = qBound(0, posicionEditor, longitud);
    const QTextBlock bloque = documento.findBlock(posicionEditor);
    if (!bloque.isValid()) return posicionEditor;
    return posicionEditor + bloque.blockNumber();
}

int PosicionMemoAEditor(const QTextDocument& documento, int posicionMemo) {
    if (posicionMemo <= 0) return 0;
    // Binary search for the last block that starts at or before the memo position.
    int bajo = 0, alto = documento.blockCount() - 1;
    while (bajo < alto) {
        const int medio = (bajo + alto + 1) / 2;
        if (InicioMemo(documento.findBlockByNumber(medio)) <= posicionMemo) bajo = medio;
        else alto = medio - 1;
    }
    const QTextBlock bloque = documento.findBlockByNumber(bajo);
    const int dentro = posicionMemo - InicioMemo(bloque);
    const int largo = bloque.length() - 1;  // the line without its break
    return bloque.position() + qMin(dentro, largo);
}

}  // namespace vcl
