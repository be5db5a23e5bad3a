/*
 * Gives a frameless window its own caption strip and resizable frame. TBarraTitulo is drawn by the
 * style sheet, shows the caption, relays its close button as the Cerrar signal and moves the
 * window when dragged. TMarcoVentana filters mouse events of the window and of the children given
 * to Vigilar: it sets resize cursors over the edge band and resizes from it. Both ask the window
 * system to move or resize first, and do it themselves only when it declines.
 */
#include "file_dialog/BarraTitulo.h"

#include "file_dialog/IconosArchivo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <QWindow>

namespace explorador {

TBarraTitulo::TBarraTitulo(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("scsfVentana"));
    // The styled background and the PE_Widget paint in paintEvent let a style sheet draw this
    // plain QWidget subclass.
    setAttribute(Qt::WA_StyledBackground, true);
    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("lTitulo"));
    titulo_->setTextFormat(Qt::PlainText);
    // Presses on the caption text fall through to the strip, so dragging works over the text too.
    titulo_->setAttribute(Qt::WA_TransparentForMouseEvents);
    cerrar_ = new QToolButton(this);
    cerrar_->setObjectName(QStringLiteral("scbCerrar"));
    cerrar_->setIcon(Imagen(QStringLiteral("cerrar")));
    cerrar_->setIconSize(QSize(14, 14));
    cerrar_->setFixedSize(26, 22);
    cerrar_->setFocusPolicy(Qt::NoFocus);
    auto* capa = new QHBoxLayout(this);
    capa->setContentsMargins(12, 2, 6, 2);
    capa->setSpacing(6);
    capa->addWidget(titulo_, 1);
    capa->addWidget(cerrar_, 0, Qt::AlignVCenter);
    connect(cerrar_, &QToolButton::clicked, this, &TBarraTitulo::Cerrar);
}

void TBarraTitulo::SetCaption(const QString& texto) {
    titulo_->setText(texto);
    if (window()) window()->setWindowTitle(texto);
}

QString TBarraTitulo::Caption() const {
    return titulo_->text();
}

void TBarraTitulo::paintEvent(QPaintEvent*) {
    QStyleOption o;
    o.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &o, &p, this);
}

void TBarraTitulo::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    QWidget* ventana = window();
    if (ventana->isMaximized()) return;
    // The window manager moves the window when it can; without one, we do.
    if (QWindow* w = ventana->windowHandle(); w && w->startSystemMove()) return;
    arrastrando_ = true;
    origenRaton_ = e->globalPosition().toPoint();
    // For a manual drag, the new position is this origin plus the mouse travel. Example: window at
    // (100, 50), pressed at (300, 60), mouse now at (340, 90) gives (140, 80).
    origenVentana_ = ventana->pos();
}

void TBarraTitulo::mouseMoveEvent(QMouseEvent* e) {
    if (arrastrando_) window()->move(origenVentana_ + e->globalPosition().toPoint() - origenRaton_);
}

void TBarraTitulo::mouseReleaseEvent(QMouseEvent*) {
    arrastrando_ = false;
}

void TBarraTitulo::mouseDoubleClickEvent(QMouseEvent* e) {
    // The point is measured from the frame's top-left, so only a square of 21 x 21 pixels at that
    // corner closes the window.
    const QPoint enVentana = e->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    if (e->button() == Qt::LeftButton && enVentana.x() <= 20 && enVentana.y() <= 20) emit Cerrar();
}

// ---- TMarcoVentana ----

TMarcoVentana::TMarcoVentana(QWidget* ventana, int borde) : QObject(ventana), ventana_(ventana), borde_(borde) {
    // The filter is owned by the window. Mouse tracking lets moves without a button arrive, which
    // the cursor change needs.
    ventana->setMouseTracking(true);
    ventana->installEventFilter(this);
}

void TMarcoVentana::Vigilar(QWidget* hijo) {
    hijo->setMouseTracking(true);
    hijo->installEventFilter(this);
}

Qt::Edges TMarcoVentana::BordesEn(const QPoint& p) const {
    Qt::Edges b;
    const QRect r = ventana_->rect();
    // Example with borde 8 on a window 600 wide: x 0..7 is the left band, 592..599 the right band,
    // and the top band is max(3, 4) = 4 pixels.
    if (p.x() < borde_) b |= Qt::LeftEdge;
    if (p.x() >= r.width() - borde_) b |= Qt::RightEdge;
    // The caption strip leaves a thinner band along the top.
    if (p.y() < std::max(3, borde_ / 2)) b |= Qt::TopEdge;
    if (p.y() >= r.height() - borde_) b |= Qt::BottomEdge;
    return b;
}

namespace {

Qt::CursorShape Cursor(Qt::Edges b) {
    // Opposite corner pairs share a diagonal cursor. Any other set with a side edge gets the
    // horizontal cursor, which leaves top or bottom alone as vertical.
    if (b == (Qt::LeftEdge | Qt::TopEdge) || b == (Qt::RightEdge | Qt::BottomEdge)) return Qt::SizeFDiagCursor;
    if (b == (Qt::RightEdge | Qt::TopEdge) || b == (Qt::LeftEdge | Qt::BottomEdge)) return Qt::SizeBDiagCursor;
    if (b & (Qt::LeftEdge | Qt::RightEdge)) return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

}  // namespace

bool TMarcoVentana::eventFilter(QObject* objeto, QEvent* evento) {
    auto* widget = qobject_cast<QWidget*>(objeto);
    if (!widget) return false;
    switch (evento->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        break;
    case QEvent::Leave:
        if (!manual_) ventana_->unsetCursor();
        return false;
    default:
        return false;
    }
    auto* e = static_cast<QMouseEvent*>(evento);
    const QPoint global = e->globalPosition().toPoint();
    // Events from watched children are mapped into the window's coordinates, so the bands are
    // always tested against the window.
    const QPoint p = ventana_->mapFromGlobal(global);
    if (manual_) {
        if (evento->type() == QEvent::MouseButtonRelease) {
            manual_ = false;
            return true;
        }
        // While resizing by hand, every mouse event is consumed, and the release ends the resize.
        if (evento->type() != QEvent::MouseMove) return true;
        QRect g = origenGeometria_;
        const QPoint d = global - origenRaton_;
        const QSize min = ventana_->minimumSize();
        // Each chosen edge moves from the geometry at the press by the total mouse travel, but
        // never past the minimum size. Example: left 100, right 699, minimum width 200; the left
        // edge stops at 699 - 200 + 1 = 500.
        if (bordes_ & Qt::LeftEdge) g.setLeft(std::min(g.left() + d.x(), g.right() - min.width() + 1));
        if (bordes_ & Qt::RightEdge) g.setRight(std::max(g.right() + d.x(), g.left() + min.width() - 1));
        if (bordes_ & Qt::TopEdge) g.setTop(std::min(g.top() + d.y(), g.bottom() - min.height() + 1));
        if (bordes_ & Qt::BottomEdge) g.setBottom(std::max(g.bottom() + d.y(), g.top() + min.height() - 1));
        ventana_->setGeometry(g);
        return true;
    }
    if (ventana_->isMaximized()) return false;
    const Qt::Edges b = BordesEn(p);
    if (evento->type() == QEvent::MouseMove && e->buttons() == Qt::NoButton) {
        if (b) ventana_->setCursor(Cursor(b));
        else ventana_->unsetCursor();
        return false;
    }
    if (evento->type() == QEvent::MouseButtonPress && e->button() == Qt::LeftButton && b) {
        // The window system resizes when it can. Otherwise the start is recorded, and later moves
        // resize by hand.
        if (QWindow* w = ventana_->windowHandle(); w && w->startSystemResize(b)) return true;
        manual_ = true;
        bordes_ = b;
        origenRaton_ = global;
        origenGeometria_ = ventana_->geometry();
        return true;
    }
    return false;
}

}  // namespace explorador
