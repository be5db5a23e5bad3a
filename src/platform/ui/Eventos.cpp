/*
 * Forwards a control's mouse and focus events as signals, through an event-filter object that is a
 * child of the control and so lives and dies with it. For scroll areas the filter also watches the
 * viewport, where mouse events arrive, and maps their positions into the control's coordinates.
 * The context-menu helpers store the control a menu was opened for as a dynamic property on that
 * menu. ComoCampo finds a control's edit-field side by casting.
 */
#include "platform/ui/Eventos.h"

#include "platform/ui/CampoEdicion.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QVariant>

namespace ui {

// Parenting the filter to the control lets De find it again with findChild. Mouse tracking is
// turned on so that OnMouseMove fires even with no button held.
Eventos::Eventos(QWidget* control) : QObject(control), control_(control) {
    control->installEventFilter(this);
    control->setMouseTracking(true);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) {
        area->viewport()->installEventFilter(this);
        area->viewport()->setMouseTracking(true);
    }
}

// Returns the existing filter when there is one, so repeated connects share one object and each
// event is emitted only once. Only direct children are searched, so a filter belonging to a child
// widget is not picked up.
Eventos* Eventos::De(QWidget* control) {
    if (!control) return nullptr;
    if (auto* existente = control->findChild<Eventos*>(QString(), Qt::FindDirectChildrenOnly))
        return existente;
    return new Eventos(control);
}

// Always returns false, so the control still handles every event. Enter, Leave and focus events
// are reported only from the control itself, not its viewport. Mouse events are reported from
// either one.
bool Eventos::eventFilter(QObject* objeto, QEvent* evento) {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w) return false;
    const bool esControl = (w == control_);
    // For example, with a viewport at (1, 1) inside a framed list, a click at (10, 5) in the
    // viewport is reported as (11, 6).
    auto posicion = [&](QMouseEvent* m) {
        return esControl ? m->position().toPoint() : w->mapTo(control_, m->position().toPoint());
    };
    switch (evento->type()) {
    case QEvent::Enter:
        if (esControl) emit OnMouseEnter(control_);
        break;
    case QEvent::Leave:
        if (esControl) emit OnMouseLeave(control_);
        break;
    case QEvent::FocusIn:
        if (esControl) emit OnEnter(control_);
        break;
    case QEvent::FocusOut:
        if (esControl) emit OnExit(control_);
        break;
    case QEvent::MouseButtonPress: {
        auto* m = static_cast<QMouseEvent*>(evento);
        emit OnMouseDown(control_, m->button(), posicion(m));
        break;
    }
    // A double click replaces the second press, so OnMouseDown is emitted here too, keeping each
    // press paired with its release. OnDblClick fires only for the left button.
    case QEvent::MouseButtonDblClick: {
        auto* m = static_cast<QMouseEvent*>(evento);
        emit OnMouseDown(control_, m->button(), posicion(m));
        if (m->button() == Qt::LeftButton) emit OnDblClick(control_, posicion(m));
        break;
    }
    case QEvent::MouseMove: {
        auto* m = static_cast<QMouseEvent*>(evento);
        emit OnMouseMove(control_, m->buttons(), posicion(m));
        break;
    }
    case QEvent::MouseButtonRelease: {
        auto* m = static_cast<QMouseEvent*>(evento);
        emit OnMouseUp(control_, m->button(), posicion(m));
        break;
    }
    default:
        break;
    }
    return false;
}

// The widget at the global cursor position. It may be a scroll area's viewport rather than the
// control itself.
QWidget* ControlBajoCursor() { return QApplication::widgetAt(QCursor::pos()); }

namespace {
const char* const kComponente = "PopupComponent";
}

// The requested position is ignored: the menu opens at the cursor, and exec blocks until it
// closes. The connection's context is the menu, so the connection ends when the menu is deleted.
// The property stays set after closing until the next popup overwrites it.
void SetPopupMenu(QWidget* control, QMenu* menu) {
    if (!control || !menu) return;
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    QPointer<QMenu> m(menu);
    QObject::connect(control, &QWidget::customContextMenuRequested, menu, [control, m](const QPoint&) {
        if (!m) return;
        m->setProperty(kComponente, QVariant::fromValue<QObject*>(control));
        m->exec(QCursor::pos());
    });
}

// Null when the menu has never been popped up (the property is invalid) or when the stored object
// is not a widget.
QWidget* PopupComponent(const QMenu* menu) {
    if (!menu) return nullptr;
    return qobject_cast<QWidget*>(menu->property(kComponente).value<QObject*>());
}

// A dynamic_cast is used because CampoEdicion is not a QObject. It succeeds only for control
// classes that derive from both.
CampoEdicion* ComoCampo(QObject* control) { return dynamic_cast<CampoEdicion*>(control); }

}  // namespace ui
