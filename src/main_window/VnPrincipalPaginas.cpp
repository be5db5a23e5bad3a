// TfVnPrincipal: page changes with their push transition, and the caption-bar buttons.
#include "main_window/VnPrincipal.h"

#include "app/QeFuncionesControles.h"
#include "platform/vcl/Componentes.h"

namespace {

// The value of Time that stands for "transitions off".
constexpr int kTransicionesApagadas = 50;
constexpr int kDuracionTransicion = 150;

}  // namespace

void TfVnPrincipal::scpcSeccionesChanging(ui::TscPageControl* Sender, bool& AllowChange) {
    Q_UNUSED(AllowChange);
    if (seaPageControl.Time() == kTransicionesApagadas) return;
    vcl::SetTag(Sender, Sender->ActivePageIndex());
    const int t = Sender == scpcSecciones ? 0 : Sender->TabHeight();
    const QRect c = Sender->ClientRect();
    // Inclusive right and bottom edges, as QRect keeps them.
    const QRect congelado(QPoint(c.left() + 2, c.top() + t + 4), QPoint(c.right() - 2, c.bottom()));
    seaPageControl.FreezeControlClient(Sender, congelado);
}

void TfVnPrincipal::scpcSeccionesChange(ui::TscPageControl* Sender) {
    if (Sender == scpcSecciones)
        seaPageControl.SetRotation(Sender->ActivePageIndex() == 0 ? ui::TseRotation::krRotate90
                                                                  : ui::TseRotation::krRotate270);
    else
        seaPageControl.SetRotation(Sender->ActivePageIndex() > vcl::Tag(Sender) ? ui::TseRotation::krRotate180
                                                                                : ui::TseRotation::krNone);
    if (seaPageControl.Time() == kTransicionesApagadas) return;
    seaPageControl.SetForceControlUpdate(true);
    try {
        seaPageControl.Execute();
    } catch (...) {
        seaPageControl.Restore();
        throw;
    }
    seaPageControl.Restore();
    // Entering the rating page without statistics fetches them once the page is drawn.
    if (Sender->ActivePage() == sctsValora && !sclValorGeneralMsg->isHidden()) {
        vcl::ProcessMessages();
        scbValorReintentarClick(scbValorReintentar);
    }
}

void TfVnPrincipal::scsfVentanaButtons1Click() {
    close();
}

void TfVnPrincipal::scsfVentanaButtons2Click() {
    if (windowState() == Qt::WindowNoState) showMaximized();
    else showNormal();
}

void TfVnPrincipal::scsfVentanaButtons3Click() {
    showMinimized();
}

void TfVnPrincipal::scsfVentanaButtons4Click() {
    if (scpcSecciones->ActivePage() == sctsAcercaDe) return;
    if (scbAceptar->isVisible()) PreguntarGuardarConfig();
    CambiarPagina(scpcSecciones, sctsAcercaDe);
}

void TfVnPrincipal::scsfVentanaButtons5Click() {
    if (scpcSecciones->ActivePage() == sctsValora) return;
    if (scbAceptar->isVisible()) PreguntarGuardarConfig();
    CambiarPagina(scpcSecciones, sctsValora);
}

void TfVnPrincipal::scsfVentanaButtons6Click() {
    if (scpcSecciones->ActivePage() == sctsConfig) return;
    // The options page always opens on its first sub-page and first list page; only the
    // push of the sections plays.
    seaPageControl.SetTime(kTransicionesApagadas);
    scpcConfig->SetActivePageIndex(0);
    scpcConfigTexto->SetActivePageIndex(0);
    seaPageControl.SetTime(kDuracionTransicion);
    CambiarPagina(scpcSecciones, sctsConfig);
}

void TfVnPrincipal::scbOcultarValoraClick() {
    CambiarPagina(scpcSecciones, sctsPrincipal);
}
