/*
 * Wraps a QLineEdit in the CampoEdicion interface and maps its selection, undo and clipboard
 * commands onto QLineEdit calls. Text inserted through SetSelText or pasted through
 * PasteFromClipboard has carriage returns and line feeds removed first. Read-only state blocks
 * cut, paste and clear. SelStart and SelLength fall back to the caret when nothing is selected.
 */
#include "platform/ui/TscGPEdit.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace ui {

namespace {
// Breaks are removed, not replaced: "ab\r\ncd" becomes "abcd".
QString SinSaltos(QString texto) {
    texto.remove(QLatin1Char('\r'));
    texto.remove(QLatin1Char('\n'));
    return texto;
}
}  // namespace

TscGPEdit::TscGPEdit(QWidget* parent) : QLineEdit(parent) {
    setMaxLength(32767);
    connect(this, &QLineEdit::textChanged, this, [this] { emit OnChange(); });
}

void TscGPEdit::SetText(const QString& texto) { setText(texto); }

int TscGPEdit::SelStart() const {
    // With no selection the caret counts as the start, so SetSelLength extends from the caret.
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

void TscGPEdit::SetSelStart(int inicio) {
    deselect();
    // Out-of-range starts are clamped: 50 on "hello" puts the caret at 5.
    setCursorPosition(qBound(0, inicio, int(text().size())));
}

int TscGPEdit::SelLength() const { return hasSelectedText() ? selectionLength() : 0; }

void TscGPEdit::SetSelLength(int longitud) {
    const int inicio = SelStart();
    // Clamped to the characters after the start: on "hello" with start 2, a length of 10 becomes
    // 3, and 0 leaves a bare caret.
    longitud = qBound(0, longitud, int(text().size()) - inicio);
    if (longitud == 0) SetSelStart(inicio);
    else setSelection(inicio, longitud);
}

void TscGPEdit::SetSelText(const QString& texto) { insert(SinSaltos(texto)); }

void TscGPEdit::CutToClipboard() {
    if (!isReadOnly() && hasSelectedText()) cut();
}

void TscGPEdit::PasteFromClipboard() {
    if (isReadOnly()) return;
    insert(SinSaltos(QGuiApplication::clipboard()->text()));
}

void TscGPEdit::ClearSelection() {
    if (!isReadOnly() && hasSelectedText()) del();
}

void TscGPEdit::keyPressEvent(QKeyEvent* evento) {
    // The paste shortcut goes through PasteFromClipboard, so it gets the read-only check and the
    // line-break removal instead of QLineEdit's own paste.
    if (evento->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

}  // namespace ui
