#pragma once
// Text and positions of the memo. The memo counts UTF-16 code units with every line break as
// two units (CR LF); the editor underneath holds one paragraph per line and counts a break as
// one. Memo position = editor position + number of line breaks before it.
#include <QString>

class QTextDocument;

namespace vcl {

// The document's text in memo form: its lines joined by CR LF, built in one pass.
QString TextoMemo(const QTextDocument& documento);

// Conversions over a document; both run in logarithmic time (binary search over the blocks).
// A memo position inside a CR LF pair maps to the end of its line; positions are kept within
// the text.
int PosicionEditorAMemo(const QTextDocument& documento, int posicionEditor);
int PosicionMemoAEditor(const QTextDocument& documento, int posicionMemo);
// Length of the text in memo units.
int LongitudMemo(const QTextDocument& documento);

}  // namespace vcl
