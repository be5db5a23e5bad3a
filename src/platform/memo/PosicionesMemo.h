#pragma once
// Text and positions of the memo. The memo counts UTF-16 code units with every line break as
// two units (CR LF); the editor underneath holds one paragraph per line and counts a break as
// one. Memo position = editor position + number of line breaks before it.
#include <QString>
#include <QStringView>

class QTextCursor;
class QTextDocument;

namespace vcl {

// The document's text in memo form: its lines joined by CR LF, built in one pass.
QString TextoMemo(const QTextDocument& documento);
// The text a cursor selects, in memo form.
QString TextoMemo(const QTextCursor& seleccion);
// The part of the document's text between two memo positions (neither inside a CR LF pair), in time
// proportional to the part.
QString TextoMemo(const QTextDocument& documento, int inicioMemo, int finMemo);

// Whether the document would keep the text exactly as it is: every CR is followed by an LF,
// every LF follows a CR, and none of the other characters that start a new line is there.
bool EnFormaMemo(QStringView texto);
// The text as the document holds it, in memo form: every line break made CR LF.
QString AFormaMemo(QStringView texto);

// Conversions over a document; both run in logarithmic time (binary search over the blocks).
// A memo position inside a CR LF pair maps to the end of its line; positions are kept within
// the text.
int PosicionEditorAMemo(const QTextDocument& documento, int posicionEditor);
int PosicionMemoAEditor(const QTextDocument& documento, int posicionMemo);
// Length of the text in memo units.
int LongitudMemo(const QTextDocument& documento);

}  // namespace vcl
