/*
 * Keeps a control's hint as its Qt tooltip and its ShowHint flag as a dynamic property. Both are
 * acted on by one application-wide event filter that catches every ToolTip event. Instalar creates
 * the filter lazily and is called from SetHint, SetShowHint and TrySetStyle. The filter and
 * MostrarHint both use the application's HintHidePause as the display time.
 */
#include "platform/ui/Hint.h"

#include "platform/ui/Accesibilidad.h"
#include "platform/vcl/Aplicacion.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QVariant>
#include <QWidget>

namespace ui {

namespace {
const char* const kMostrar = "ShowHint";

// Falls back to 15000 ms when no application instance exists.
int PausaHint() {
    if (auto* app = vcl::TAplicacion::Instancia()) return app->HintHidePause();
    return 15000;
}
}  // namespace

void SetHint(QWidget* control, const QString& hint) {
    if (!control) return;
    TscHint::Instalar();
    QString texto = hint;
    // For example, "Save^Ctrl+S" is stored as two lines.
    texto.replace(QLatin1Char('^'), QLatin1Char('\n'));
    control->setToolTip(texto);
    ActualizarNombreAccesible(control);
}

QString Hint(const QWidget* control) { return control ? control->toolTip() : QString(); }

void SetShowHint(QWidget* control, bool mostrar) {
    if (!control) return;
    TscHint::Instalar();
    control->setProperty(kMostrar, mostrar);
    if (!mostrar && QToolTip::isVisible()) QToolTip::hideText();
}

bool ShowHint(const QWidget* control) {
    if (!control) return false;
    const QVariant v = control->property(kMostrar);
    // An unset property counts as true, so controls never given a flag show their hints.
    return !v.isValid() || v.toBool();
}

void MostrarHint(const QPoint& posicionGlobal, const QString& texto, QWidget* control, const QRect& zona) {
    QString t = texto;
    t.replace(QLatin1Char('^'), QLatin1Char('\n'));
    // An empty text hides any hint on screen rather than showing an empty one.
    if (t.isEmpty()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(posicionGlobal, t, control, zona, PausaHint());
}

void OcultarHint() { QToolTip::hideText(); }

TscHint::TscHint(QObject* parent) : QObject(parent) {}

// The QPointer lets a later call create a new filter if the first was deleted with the
// application. Before a QApplication exists, nothing is created and null is returned.
TscHint* TscHint::Instalar() {
    static QPointer<TscHint> instancia;
    if (!instancia && qApp) {
        instancia = new TscHint(qApp);
        qApp->installEventFilter(instancia);
    }
    return instancia;
}

bool TscHint::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::ToolTip || !objeto->isWidgetType()) return false;
    auto* control = static_cast<QWidget*>(objeto);
    if (control->toolTip().isEmpty()) return false;  // the event goes on to the parent
    // Returning true consumes the event, so neither Qt nor the parent shows the suppressed hint.
    if (!ShowHint(control)) {
        QToolTip::hideText();
        return true;
    }
    auto* ayuda = static_cast<QHelpEvent*>(evento);
    // Shown here instead of by Qt's default handling, so the hint pause applies; returning true
    // stops a second, default tooltip.
    QToolTip::showText(ayuda->globalPos(), control->toolTip(), control, {}, PausaHint());
    return true;
}

}  // namespace ui
