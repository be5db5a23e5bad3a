#include "platform/memo/PosicionesMemo.h"

#include <QTextBlock>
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
