/*
 * Keeps anchored controls in place by giving each parent one hidden Anclajes object, which is a
 * child of that parent and filters its events. Anclar finds that object among the parent's
 * children or makes it, then records the control's current geometry and edges. On each resize of
 * the parent, Colocar places every recorded control again, one axis at a time, from the difference
 * between the parent's current size and its design size. A control deleted after anchoring is
 * skipped through its QPointer.
 */
#include "main_window/Anclas.h"

#include <QEvent>
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace {

// One anchored control: the edges it follows and the geometry it had when anchored. The pointer
// becomes null once the control is deleted.
struct Ancla {
    QPointer<QWidget> control;
    Qt::Edges anclas;
    QRect diseno;
};

// One per parent: keeps its anchored children in place on every resize.
class Anclajes : public QObject {
public:
    Anclajes(QWidget* padre, QSize disenoPadre) : QObject(padre), padre_(padre), disenoPadre_(disenoPadre) {
        padre->installEventFilter(this);
    }

    // The design size matters only when the helper is created; later calls for the same parent
    // keep the first one.
    static Anclajes* De(QWidget* padre, QSize disenoPadre) {
        for (QObject* hijo : padre->children())
            if (auto* a = dynamic_cast<Anclajes*>(hijo)) return a;
        return new Anclajes(padre, disenoPadre);
    }

    void Agregar(QWidget* control, Qt::Edges anclas) {
        // Geometry as if the parent had the size it has now, counted from the design size.
        anclas_.append({control, anclas, control->geometry()});
        // Placed at once, so a parent that is already larger or smaller than its design size puts
        // the control right away.
        Colocar(anclas_.last());
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == padre_ && evento->type() == QEvent::Resize)
            for (const Ancla& a : anclas_) Colocar(a);
        // Returning false lets the resize event reach the parent as usual.
        return false;
    }

private:
    // Example: design width 925, current width 1025, delta 100, control at 10 with width 50. Both
    // edges give 10 and width 150; the end edge only gives 110; the start edge only gives 10; no
    // edge gives 60. A shrinking stretch stops at width 0.
    static void Eje(bool inicio, bool fin, int d0, int dLargo, int diseno, int actual, int& p, int& largo) {
        const int delta = actual - diseno;
        largo = dLargo;
        if (inicio && fin) {
            p = d0;
            largo = qMax(0, dLargo + delta);
        } else if (fin) {
            p = d0 + delta;
        } else if (inicio) {
            p = d0;
        } else {
            p = d0 + delta / 2;
        }
    }

    void Colocar(const Ancla& a) {
        if (!a.control) return;
        const QSize actual = padre_->size();
        int x, y, w, h;
        Eje(a.anclas & Qt::LeftEdge, a.anclas & Qt::RightEdge, a.diseno.x(), a.diseno.width(),
            disenoPadre_.width(), actual.width(), x, w);
        Eje(a.anclas & Qt::TopEdge, a.anclas & Qt::BottomEdge, a.diseno.y(), a.diseno.height(),
            disenoPadre_.height(), actual.height(), y, h);
        a.control->setGeometry(x, y, w, h);
    }

    QWidget* padre_;
    QSize disenoPadre_;
    QVector<Ancla> anclas_;
};

}  // namespace

// A control without a parent widget is not anchored.
void Anclar(QWidget* control, Qt::Edges anclas, QSize disenoPadre) {
    QWidget* padre = control->parentWidget();
    if (!padre) return;
    Anclajes::De(padre, disenoPadre)->Agregar(control, anclas);
}
