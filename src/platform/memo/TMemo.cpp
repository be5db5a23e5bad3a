#include "platform/memo/TMemo.h"

#include "platform/memo/PosicionesMemo.h"

#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vcl {

namespace {
// The editor's raw text uses U+2029 between paragraphs.
QString RawAMemo(QString texto) {
    texto.replace(QChar::ParagraphSeparator, QLatin1String("\r\n"));
    return texto;
}
}  // namespace

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { emit OnChange(); });
}

QString TMemo::Text() const { return RawAMemo(document()->toRawText()); }

void TMemo::SetText(const QString& texto) {
    setPlainText(SaltosAEditor(texto));
}

int TMemo::TextLength() const { return LongitudMemo(*document()); }

int TMemo::PosicionEditor(int posicionMemo) const { return PosicionMemoAEditor(*document(), posicionMemo); }
int TMemo::PosicionMemo(int posicionEditor) const { return PosicionEditorAMemo(*document(), posicionEditor); }

int TMemo::SelStart() const { return PosicionMemo(textCursor().selectionStart()); }

int TMemo::SelLength() const {
    const QTextCursor c = textCursor();
    return PosicionMemo(c.selectionEnd()) - PosicionMemo(c.selectionStart());
}

void TMemo::Seleccionar(int inicio, int longitud) {
    const int total = TextLength();
    inicio = qBound(0, inicio, total);
    longitud = qBound(0, longitud, total - inicio);
    QTextCursor c(document());
    c.setPosition(PosicionEditor(inicio));
    if (longitud > 0) c.setPosition(PosicionEditor(inicio + longitud), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

void TMemo::SetSelStart(int inicio) { Seleccionar(inicio, 0); }

void TMemo::SetSelLength(int longitud) { Seleccionar(SelStart(), longitud); }

QString TMemo::SelText() const { return RawAMemo(textCursor().selectedText()); }

void TMemo::SetSelText(const QString& texto) {
    QTextCursor c = textCursor();
    c.insertText(SaltosAEditor(texto));
    setTextCursor(c);
}

void TMemo::Clear() { clear(); }

bool TMemo::CanUndo() const { return document()->isUndoAvailable(); }

void TMemo::ClearSelection() {
    if (isReadOnly()) return;
    QTextCursor c = textCursor();
    if (!c.hasSelection()) return;
    c.removeSelectedText();
    setTextCursor(c);
}

void TMemo::SetHideSelection(bool ocultar) {
    ocultarSeleccion_ = ocultar;
    QPalette p = palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight,
               ocultar ? p.color(QPalette::Active, QPalette::Base) : p.color(QPalette::Active, QPalette::Highlight));
    p.setColor(QPalette::Inactive, QPalette::HighlightedText,
               ocultar ? p.color(QPalette::Active, QPalette::Text) : p.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(p);
}

void TMemo::insertFromMimeData(const QMimeData* datos) {
    // Only plain text is pasted or dropped; every kind of line break becomes one.
    if (!datos || !datos->hasText() || isReadOnly()) return;
    textCursor().insertText(SaltosAEditor(datos->text()));
    ensureCursorVisible();
}

void TMemo::BeginUpdate() {
    if (actualizaciones_++ == 0) {
        setUpdatesEnabled(false);
        viewport()->setUpdatesEnabled(false);
    }
}

void TMemo::EndUpdate() {
    if (actualizaciones_ == 0) return;
    if (--actualizaciones_ == 0) {
        viewport()->setUpdatesEnabled(true);
        setUpdatesEnabled(true);
        viewport()->update();
    }
}

}  // namespace vcl
