#include "platform/memo/TMemo.h"

#include "platform/memo/PosicionesMemo.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace vcl {

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent), texto_(*document()) {
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves the focus on, as the platform's memo does; Ctrl+Tab types a tab.
    setTabChangesFocus(true);
    // The scroll bars' paint events come here too (see eventFilter).
    verticalScrollBar()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    connect(this, &QPlainTextEdit::textChanged, this, [this] { emit OnChange(); });
    // Every change of the text, whoever makes it (typing, undo, paste, drop, the program).
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int posicion, int, int agregados) { texto_.Cambio(posicion, agregados); });
}

// The document outlives this object's members: no change may reach the text kept here then.
TMemo::~TMemo() { disconnect(document(), &QTextDocument::contentsChange, this, nullptr); }

QString TMemo::Text() const { return texto_.Texto(); }

void TMemo::SetText(const QString& texto) {
    // The document itself makes one paragraph of each line, whatever ends it (CR LF, a lone
    // CR or a lone LF), so the text goes in as it is, without a converted copy; in memo form
    // it is also what Text() hands back.
    setPlainText(texto);
    texto_.Poner(texto);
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

QString TMemo::SelText() const { return TextoMemo(textCursor()); }

void TMemo::SetSelText(const QString& texto) {
    QTextCursor c = textCursor();
    c.insertText(texto);  // every kind of line break makes a new paragraph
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
    textCursor().insertText(datos->text());
    ensureCursorVisible();
}

void TMemo::keyPressEvent(QKeyEvent* e) {
    // A Tab that focus navigation did not take (no other control to go to) types nothing.
    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !(e->modifiers() & Qt::ControlModifier)) {
        e->ignore();
        return;
    }
    if (e->key() == Qt::Key_Tab && e->modifiers() == Qt::ControlModifier) {
        if (!isReadOnly()) {
            textCursor().insertText(QStringLiteral("\t"));
            ensureCursorVisible();
        }
        e->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(e);
}

// During an update the text area and the scroll bars paint their part of the picture taken
// when the update began, so that the window keeps showing the old content whatever is
// repainted meanwhile (a message box over the window, a change of the active window).
void TMemo::BeginUpdate() {
    if (actualizaciones_++ == 0) foto_ = grab();
}

void TMemo::EndUpdate() {
    if (actualizaciones_ == 0) return;
    if (--actualizaciones_ > 0) return;
    foto_ = QPixmap();
    viewport()->update();
    verticalScrollBar()->update();
    horizontalScrollBar()->update();
}

void TMemo::PintarFoto(QWidget* parte) {
    const qreal escala = foto_.devicePixelRatio();
    const QRectF origen(QPointF(parte->mapTo(this, QPoint(0, 0))) * escala, QSizeF(parte->size()) * escala);
    QPainter(parte).drawPixmap(QRectF(parte->rect()), foto_, origen);
}

void TMemo::paintEvent(QPaintEvent* e) {
    if (foto_.isNull()) QPlainTextEdit::paintEvent(e);
    else PintarFoto(viewport());
}

bool TMemo::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::Paint && !foto_.isNull() &&
        (objeto == verticalScrollBar() || objeto == horizontalScrollBar())) {
        PintarFoto(static_cast<QWidget*>(objeto));
        return true;
    }
    return QPlainTextEdit::eventFilter(objeto, evento);
}

}  // namespace vcl
