/*
 * Puts language texts on controls. A key's text becomes the caption, and the text of key + "Hint"
 * becomes the hint or tool tip; CR LF is turned into a line feed first. PonerCaption picks the
 * setter by the control's class, and TextoControl and TextoEtiqueta build on it. CambiarPagina
 * switches a page control and raises its two events around the switch.
 */
#include "app/QeFuncionesControles.h"

#include "app/QeFunciones.h"
#include "main_window/VnPrincipal.h"
#include "platform/ui/Hint.h"
#include "platform/ui/TscButton.h"
#include "platform/ui/TscCheckBox.h"
#include "platform/ui/TscLabel.h"
#include "platform/ui/TscPageControl.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>

namespace {

// Language texts break lines with CR LF; the widgets want a plain line feed.
QString ParaPantalla(QString texto) {
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return texto;
}

}  // namespace

void PonerCaption(QObject* control, const QString& texto) {
    const QString t = ParaPantalla(texto);
    // The styled classes are tried before plain QLabel and QAbstractButton, so their own
    // SetCaption is used. Any other kind of object is left unchanged.
    if (auto* a = qobject_cast<QAction*>(control)) a->setText(t);
    else if (auto* b = qobject_cast<ui::TscButton*>(control)) b->SetCaption(t);
    else if (auto* c = qobject_cast<ui::TscCheckBox*>(control)) c->SetCaption(t);
    else if (auto* l = qobject_cast<ui::TscLabel*>(control)) l->SetCaption(t);
    else if (auto* q = qobject_cast<QLabel*>(control)) q->setText(t);
    else if (auto* ab = qobject_cast<QAbstractButton*>(control)) ab->setText(t);
}

void TextoControl(QObject* control, const QString& clave) {
    if (!control) return;
    PonerCaption(control, TextoIdioma(clave));
    const QString hint = TextoIdioma(clave + QStringLiteral("Hint"));
    // A menu item gets the hint as both tool tip and status-bar tip. It returns before the width
    // step, which only widgets take.
    if (auto* a = qobject_cast<QAction*>(control)) {
        a->setToolTip(ParaPantalla(hint));
        a->setStatusTip(ParaPantalla(hint));
        return;
    }
    if (auto* w = qobject_cast<QWidget*>(control)) {
        ui::SetHint(w, ParaPantalla(hint));
        AjustarAnchoCasilla(w);
    }
}

void TextoEtiqueta(QWidget* etiqueta, QWidget* control, const QString& clave) {
    PonerCaption(etiqueta, TextoIdioma(clave));
    if (control) ui::SetHint(control, ParaPantalla(TextoIdioma(clave + QStringLiteral("Hint"))));
}

void AjustarAnchoCasilla(QWidget* control) {
    QFont fuente = QApplication::font();
    if (fVnPrincipal) {
        // Polishing first makes the main window's font reflect its style. Before the main window
        // exists, the application font is used.
        fVnPrincipal->ensurePolished();
        fuente = fVnPrincipal->font();
    }
    ui::AjustarAnchoCasilla(control, fuente);
}

void CambiarPagina(ui::TscPageControl* control, ui::TscTabSheet* pagina) {
    // A null control or the page already shown does nothing, so neither event fires.
    if (!control || control->ActivePage() == pagina) return;
    bool permitir = true;
    if (control->OnChanging) control->OnChanging(control, permitir);
    control->SetActivePage(pagina);
    if (control->OnChange) control->OnChange(control);
}
