/*
 * Caption bar of a frameless window: the constructor strips the window's frame, filters the
 * window's events and hangs eight invisible resizing strips (Asa) on it. Recolocar turns the
 * button collection into rects_, which painting, hit-testing, hints and ZonaTitulo all read, so
 * every change that alters a width or visibility must relayout. A left press on an enabled button
 * marks it pressed and the release over the same button emits OnButtonClick; a press in the
 * caption strip moves the window. The event filter keeps the strips placed and repaints on title
 * or activation changes.
 */
#include "platform/ui/TscStyledForm.h"

#include "platform/ui/Accesibilidad.h"
#include "platform/ui/Colores.h"
#include "platform/ui/Hint.h"
#include "platform/ui/Imagenes.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWindow>

namespace ui {

namespace {
// Base width of every button; a caption adds its text width plus 8.
constexpr int kAnchoBoton = 30;
constexpr int kMargenBoton = 2;   // above and below every button
constexpr int kGrosorBorde = 5;   // the resizing strip along the window's edges

// A thin invisible strip along one edge or corner of a frameless window that resizes it.
class Asa : public QWidget {
public:
    // The cursor follows the edge set: a diagonal for each corner pair, horizontal for left or
    // right alone, vertical for top or bottom alone.
    Asa(QWidget* ventana, Qt::Edges bordes) : QWidget(ventana), ventana_(ventana), bordes_(bordes) {
        setAttribute(Qt::WA_NoSystemBackground);
        if (bordes == (Qt::TopEdge | Qt::LeftEdge) || bordes == (Qt::BottomEdge | Qt::RightEdge))
            setCursor(Qt::SizeFDiagCursor);
        else if (bordes == (Qt::TopEdge | Qt::RightEdge) || bordes == (Qt::BottomEdge | Qt::LeftEdge))
            setCursor(Qt::SizeBDiagCursor);
        else if (bordes & (Qt::LeftEdge | Qt::RightEdge))
            setCursor(Qt::SizeHorCursor);
        else
            setCursor(Qt::SizeVerCursor);
    }

    // Start from the inner span (the window less a strip on each side), then pin each named edge
    // to a strip g thick; e.g. a 400x300 window and RightEdge give x = 399 - 5 + 1 = 395, y = 5, w
    // = 5, h = 290.
    void Colocar() {
        const QRect r = ventana_->rect();
        const int g = kGrosorBorde;
        int x = r.left() + g, y = r.top() + g, w = r.width() - 2 * g, h = r.height() - 2 * g;
        if (bordes_ & Qt::LeftEdge) { x = r.left(); w = g; }
        if (bordes_ & Qt::RightEdge) { x = r.right() - g + 1; w = g; }
        if (bordes_ & Qt::TopEdge) { y = r.top(); h = g; }
        if (bordes_ & Qt::BottomEdge) { y = r.bottom() - g + 1; h = g; }
        setGeometry(x, y, w, h);
        // Raising keeps the strip above the window's other children so it gets the mouse over that
        // edge.
        raise();
        // A maximised window shows no strips.
        setVisible(!ventana_->isMaximized());
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        // The platform's own resize is tried first; only when startSystemResize refuses does the
        // manual drag below run.
        if (QWindow* w = ventana_->windowHandle(); w && w->startSystemResize(bordes_)) return;
        activo_ = true;
        origen_ = e->globalPosition().toPoint();
        inicial_ = ventana_->geometry();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!activo_) return;
        const QPoint d = e->globalPosition().toPoint() - origen_;
        QRect g = inicial_;
        const QSize minimo = ventana_->minimumSize();
        // Each moved edge is clamped so the window keeps its minimum size; e.g. left 100, right
        // 499, minimum width 200, dragging left by +350 gives min(450, 300) = 300, a width of
        // exactly 200.
        if (bordes_ & Qt::LeftEdge) g.setLeft(qMin(g.left() + d.x(), g.right() - minimo.width() + 1));
        if (bordes_ & Qt::RightEdge) g.setRight(qMax(g.right() + d.x(), g.left() + minimo.width() - 1));
        if (bordes_ & Qt::TopEdge) g.setTop(qMin(g.top() + d.y(), g.bottom() - minimo.height() + 1));
        if (bordes_ & Qt::BottomEdge) g.setBottom(qMax(g.bottom() + d.y(), g.top() + minimo.height() - 1));
        ventana_->setGeometry(g);
    }
    void mouseReleaseEvent(QMouseEvent*) override { activo_ = false; }

private:
    QWidget* ventana_;
    Qt::Edges bordes_;
    // Set only while the manual fallback drag is in progress.
    bool activo_ = false;
    QPoint origen_;
    QRect inicial_;
};
}  // namespace

TscStyledForm::TscStyledForm(QWidget* ventana) : QWidget(ventana), ventana_(ventana) {
    // Tracking lets hover feedback update without a pressed button.
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground);
    setFixedHeight(AltoBarra);
    InstalarAccesibilidad();
    if (ventana) {
        ventana->setWindowFlag(Qt::FramelessWindowHint, true);
        // The filter makes the bar follow the window's resizes, state, title and activation
        // changes.
        ventana->installEventFilter(this);
        const Qt::Edges bordes[8] = {Qt::LeftEdge, Qt::RightEdge, Qt::TopEdge, Qt::BottomEdge,
                                     Qt::TopEdge | Qt::LeftEdge, Qt::TopEdge | Qt::RightEdge,
                                     Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge | Qt::RightEdge};
        // The strips are children of the window, not of the bar; later code finds them again by
        // dynamic_cast over the window's children.
        for (Qt::Edges b : bordes) new Asa(ventana, b);
    }
}

void TscStyledForm::SetImages(const TImageList* imagenes) {
    imagenes_ = imagenes;
    update();
}

// Once SetCaption has been called its text wins for good, even an empty one; without a window the
// stored caption is used.
QString TscStyledForm::Caption() const {
    if (captionPropio_ || !ventana_) return caption_;
    return ventana_->windowTitle();
}

void TscStyledForm::SetCaption(const QString& caption) {
    caption_ = caption;
    captionPropio_ = true;
    update();
}

// Returns the new button's position in the collection, the index every other button method takes.
int TscStyledForm::AddButton(const TscNCButtonItem& boton) {
    botones_.append(boton);
    Recolocar();
    return botones_.size() - 1;
}

// Out-of-range indices are ignored. A caption changes the button's width, so the layout is redone
// and accessibility is told the name changed.
void TscStyledForm::SetButtonCaption(int indice, const QString& caption) {
    if (indice < 0 || indice >= botones_.size()) return;
    botones_[indice].Caption = caption;
    Recolocar();
    AvisarNombreHijo(this, indice);
}

// The picture doesn't change widths, so a repaint is enough.
void TscStyledForm::SetButtonImageIndex(int indice, int indiceImagen) {
    if (indice < 0 || indice >= botones_.size()) return;
    botones_[indice].ImageIndex = indiceImagen;
    update();
}

void TscStyledForm::SetButtonHint(int indice, const QString& hint) {
    if (indice < 0 || indice >= botones_.size()) return;
    botones_[indice].Hint = hint;
    AvisarNombreHijo(this, indice);
}

// Visibility changes the layout of the buttons after it on the same side.
void TscStyledForm::SetButtonVisible(int indice, bool visible) {
    if (indice < 0 || indice >= botones_.size()) return;
    botones_[indice].Visible = visible;
    Recolocar();
    AvisarEstadoHijo(this, indice);
}

void TscStyledForm::SetButtonEnabled(int indice, bool habilitado) {
    if (indice < 0 || indice >= botones_.size()) return;
    botones_[indice].Enabled = habilitado;
    update();
    AvisarEstadoHijo(this, indice);
}

// Empty for out-of-range indices and for hidden buttons.
QRect TscStyledForm::ButtonRect(int indice) const {
    return indice >= 0 && indice < rects_.size() ? rects_.at(indice) : QRect();
}

// First match in collection order; hidden buttons have empty rects, which contain no point.
int TscStyledForm::ButtonAt(const QPoint& pos) const {
    for (int i = 0; i < rects_.size(); ++i)
        if (rects_[i].contains(pos)) return i;
    return -1;
}

// The strip runs from the right end of the rightmost left-side button to the left end of the
// leftmost right-side one; e.g. width 400, a left button with right() 35 and a right button at 362
// give x 36, width 326. Overlapping buttons clamp the width to 0.
QRect TscStyledForm::ZonaTitulo() const {
    int izquierda = 0, derecha = width();
    for (int i = 0; i < rects_.size(); ++i) {
        if (rects_[i].isEmpty()) continue;
        if (botones_[i].Posicion == TscNCButtonItem::Lado::Izquierda) izquierda = qMax(izquierda, rects_[i].right() + 1);
        else derecha = qMin(derecha, rects_[i].left());
    }
    return QRect(izquierda, 0, qMax(0, derecha - izquierda), height());
}

// The event filter hides the strips again on every later resize, show or state change while not
// resizable.
void TscStyledForm::SetResizable(bool redimensionable) {
    redimensionable_ = redimensionable;
    if (ventana_)
        for (QObject* hijo : ventana_->children())
            if (auto* asa = dynamic_cast<Asa*>(hijo)) asa->setEnabled(redimensionable), asa->setVisible(redimensionable);
}

QSize TscStyledForm::sizeHint() const { return {400, AltoBarra}; }

// Right-side buttons stack leftwards from 8 pixels inside the right edge, left-side ones
// rightwards from 6, each after its Separacion gap; height is 32 - 4 - 2 = 26 at y 3. E.g. in a
// 400-wide bar a captionless right button with no gap gets x 392 - 30 = 362.
void TscStyledForm::Recolocar() {
    rects_.resize(botones_.size());
    const QFontMetrics fm(font());
    int derecha = width() - 8;
    int izquierda = 6;
    const int alto = AltoBarra - 2 * kMargenBoton - 2;
    for (int i = 0; i < botones_.size(); ++i) {
        const TscNCButtonItem& b = botones_[i];
        // Hidden buttons keep an empty rect so rects_ and botones_ stay index-aligned.
        if (!b.Visible) {
            rects_[i] = QRect();
            continue;
        }
        int ancho = kAnchoBoton;
        // E.g. a caption 40 pixels wide makes the button 30 + 40 + 8 = 78.
        if (!b.Caption.isEmpty()) ancho += fm.horizontalAdvance(b.Caption) + 8;
        if (b.Posicion == TscNCButtonItem::Lado::Derecha) {
            derecha -= b.Separacion;
            rects_[i] = QRect(derecha - ancho, kMargenBoton + 1, ancho, alto);
            derecha -= ancho;
        } else {
            izquierda += b.Separacion;
            rects_[i] = QRect(izquierda, kMargenBoton + 1, ancho, alto);
            izquierda += ancho;
        }
    }
    update();
}

void TscStyledForm::paintEvent(QPaintEvent*) {
    // Guards against rects_ lagging behind botones_ before painting reads it.
    if (rects_.size() != botones_.size()) Recolocar();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Without a window the bar paints as active.
    const bool activa = !ventana_ || ventana_->isActiveWindow();
    QLinearGradient fondo(0, 0, 0, height());
    fondo.setColorAt(0, activa ? QColor(0xfd, 0xd9, 0xea) : QColor(0xf6, 0xea, 0xf0));
    fondo.setColorAt(1, activa ? QColor(0xf7, 0xbf, 0xdb) : QColor(0xee, 0xdd, 0xe6));
    p.fillRect(rect(), fondo);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(0, 0, width(), 0);
    p.setPen(QPen(QColor(0xe0, 0x9c, 0xc2), 1));
    p.drawLine(0, height() - 1, width(), height() - 1);

    for (int i = 0; i < botones_.size(); ++i) {
        // value() yields an empty rect past the end, so a short rects_ just skips the button.
        const QRect r = rects_.value(i);
        if (r.isEmpty()) continue;
        const TscNCButtonItem& b = botones_[i];
        const bool cerrar = b.ImageIndex == 7;
        // The bubble needs an enabled button that is hovered or pressed, and is darkened while
        // pressed.
        if (b.Enabled && (i == encima_ || i == pulsado_) && i != 0) {
            QColor burbuja = cerrar ? QColor(0xff, 0x7a, 0x9c) : QColor(255, 255, 255, 170);
            if (i == pulsado_) burbuja = burbuja.darker(112);
            p.setPen(Qt::NoPen);
            p.setBrush(burbuja);
            p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 9, 9);
        }
        const QPixmap imagen = imagenes_ ? imagenes_->Pixmap(b.ImageIndex) : QPixmap();
        // The picture is centred in the 30-pixel base width (7 pixels in for a 16-pixel image) and
        // the caption starts 20 pixels after it.
        int x = r.left() + (kAnchoBoton - 16) / 2;
        // Only the picture of a disabled button is faded; opacity is reset before the caption is
        // drawn.
        if (!b.Enabled) p.setOpacity(0.4);
        if (!imagen.isNull()) p.drawPixmap(x, r.center().y() - imagen.height() / 2 + 1, imagen);
        p.setOpacity(1);
        if (!b.Caption.isEmpty()) {
            p.setPen(clBtnText());
            p.drawText(QRect(x + 20, r.top(), r.width() - 24, r.height()), Qt::AlignVCenter | Qt::AlignLeft, b.Caption);
        }
    }

    // The caption is drawn twice, a translucent white copy one pixel lower and then the text
    // colour, both elided to the strip less 6 pixels on each side.
    const QRect titulo = ZonaTitulo().adjusted(6, 0, -6, 0);
    QFont letra(QStringLiteral("Tahoma"));
    letra.setPixelSize(13);
    letra.setBold(true);
    p.setFont(letra);
    p.setPen(QColor(255, 255, 255, 160));
    p.drawText(titulo.translated(0, 1), Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(letra).elidedText(Caption(), Qt::ElideRight, titulo.width()));
    p.setPen(activa ? QColor(0x6a, 0x2f, 0x55) : QColor(0x9a, 0x80, 0x90));
    p.drawText(titulo, Qt::AlignVCenter | Qt::AlignLeft, QFontMetrics(letra).elidedText(Caption(), Qt::ElideRight, titulo.width()));
}

void TscStyledForm::mousePressEvent(QMouseEvent* evento) {
    // A press on any button, disabled or not, or with any mouse button, never starts a move.
    const QPoint pos = evento->position().toPoint();
    const int boton = ButtonAt(pos);
    if (boton >= 0) {
        if (evento->button() == Qt::LeftButton && botones_[boton].Enabled) {
            pulsado_ = boton;
            update();
        }
        return;
    }
    // Moving starts only from the caption strip of a non-maximised window; the platform's system
    // move is tried first, the manual drag is the fallback.
    if (evento->button() == Qt::LeftButton && ventana_ && ZonaTitulo().contains(pos) && !ventana_->isMaximized()) {
        if (QWindow* w = ventana_->windowHandle(); w && w->startSystemMove()) return;
        moviendo_ = true;
        origenArrastre_ = evento->globalPosition().toPoint();
        origenVentana_ = ventana_->pos();
    }
}

void TscStyledForm::mouseMoveEvent(QMouseEvent* evento) {
    // During a manual move the window follows the cursor's offset from the press point and hover
    // tracking pauses.
    if (moviendo_ && ventana_) {
        ventana_->move(origenVentana_ + evento->globalPosition().toPoint() - origenArrastre_);
        return;
    }
    const int encima = ButtonAt(evento->position().toPoint());
    if (encima != encima_) {
        encima_ = encima;
        update();
    }
}

void TscStyledForm::mouseReleaseEvent(QMouseEvent* evento) {
    // The pressed state is cleared and repainted before the signal, and the click fires only if
    // the left button is released over the same button; releasing elsewhere cancels it.
    moviendo_ = false;
    const int pulsado = pulsado_;
    pulsado_ = -1;
    update();
    if (evento->button() == Qt::LeftButton && pulsado >= 0 && ButtonAt(evento->position().toPoint()) == pulsado)
        emit OnButtonClick(pulsado);
}

void TscStyledForm::mouseDoubleClickEvent(QMouseEvent* evento) {
    // A double click in the caption strip toggles between maximised and normal.
    if (evento->button() != Qt::LeftButton || !ventana_ || !ZonaTitulo().contains(evento->position().toPoint())) return;
    if (ventana_->isMaximized()) ventana_->showNormal();
    else ventana_->showMaximized();
}

void TscStyledForm::leaveEvent(QEvent* evento) {
    // Leaving the bar clears the hover bubble.
    encima_ = -1;
    update();
    QWidget::leaveEvent(evento);
}

bool TscStyledForm::event(QEvent* evento) {
    // Tooltips are answered here: with hints on and a non-empty Hint the custom hint is shown over
    // the button, otherwise any hint is hidden; returning true keeps the default tooltip from
    // appearing.
    if (evento->type() == QEvent::ToolTip) {
        auto* ayuda = static_cast<QHelpEvent*>(evento);
        const int boton = ButtonAt(ayuda->pos());
        if (boton >= 0 && ShowHint(this) && !botones_[boton].Hint.isEmpty())
            MostrarHint(ayuda->globalPos(), botones_[boton].Hint, this, ButtonRect(boton));
        else
            OcultarHint();
        return true;
    }
    // Resizes relayout the buttons here, before the base class handles the event.
    if (evento->type() == QEvent::Resize) Recolocar();
    return QWidget::event(evento);
}

bool TscStyledForm::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == ventana_) {
        switch (evento->type()) {
        // Colocar shows each strip again unless maximised, so a non-resizable bar must hide them
        // once more after it.
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::WindowStateChange:
            for (QObject* hijo : ventana_->children())
                if (auto* asa = dynamic_cast<Asa*>(hijo)) {
                    asa->Colocar();
                    if (!redimensionable_) asa->hide();
                }
            break;
        case QEvent::WindowTitleChange:
        case QEvent::ActivationChange:
            // The caption text and the active colours depend on these, so the bar repaints.
            update();
            break;
        default:
            break;
        }
    }
    // The window's events are never consumed.
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace ui
