// TfVnPrincipal: the language chooser and the pending state of the options page. The options
// work (loading, saving, Accept and Undo, the list editor) adds its own file and fills in the
// two places marked below.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/QeFuncionesControles.h"
#include "app/Ventanas.h"
#include "platform/vcl/Componentes.h"
#include "platform/vcl/Excepciones.h"

void TfVnPrincipal::scgpcbIdiomaChange() {
    // With an empty language list there is no item: the language stays as start-up fixed it.
    if (scgpcbIdioma->ItemIndex() >= 0) IdiomaActual = scgpcbIdioma->ItemDetail(scgpcbIdioma->ItemIndex());
    CargarIdioma(IdiomaActual);
    ConfigModificada();
}

void TfVnPrincipal::scgpcbIdiomaDropDown() {
    scbNuevoMouseDown(scgpcbIdioma, Qt::LeftButton);
}

void TfVnPrincipal::scgpcbIdiomaMouseEnter() {
    if (!scgpcbIdioma->DroppedDown()) scbNuevoMouseEnter(scgpcbIdioma);
}

void TfVnPrincipal::ConfigModificada() {
    if (scpcSecciones->ActivePage() != sctsConfig) return;
    scbAceptar->setVisible(true);
    scbDeshacer->SetImageIndex(8);
    TextoControl(scbDeshacer, QStringLiteral("ConfigUndo"));
}

void TfVnPrincipal::ConfigSinCambios() {
    scbAceptar->setVisible(false);
    scbDeshacer->SetImageIndex(17);
    TextoControl(scbDeshacer, QStringLiteral("ConfigHide"));
}

void TfVnPrincipal::PreguntarGuardarConfig() {
    const int r = MensajeDlg(TextoIdioma(QStringLiteral("ConfigSave")), mtConfirmation, mbYes | mbNo | mbCancel,
                             {TextoIdioma(QStringLiteral("DlgYes")), TextoIdioma(QStringLiteral("DlgNo")),
                              TextoIdioma(QStringLiteral("DlgCancel"))},
                             this);
    if (r == mrYes) {
        vcl::SetTag(sctsConfig, vcl::MarcaTag);
        scbAceptarClick(scbAceptar);
    } else if (r == mrNo) {
        vcl::SetTag(sctsConfig, vcl::MarcaTag);
        scbAceptarClick(scbDeshacer);
    } else {
        vcl::Abort();
    }
}

void TfVnPrincipal::scbAceptarClick(QObject* Sender) {
    if (Sender == scbAceptar) {
        // Accept: a failing entry of the lists shows its warning and raises the silent abort.
        ValidarListas();
        GuardarConfig();
    } else if (scbAceptar->isVisible()) {
        // Undo: the saved language comes back (its change handler relabels the window), then
        // the boxes and the changed lists.
        scgpcbIdioma->SetItemIndex(vcl::Tag(scgpcbIdioma));
        CargarConfig();
    }
    if (vcl::Tag(sctsConfig) == vcl::MarcaTag) vcl::SetTag(sctsConfig, 0);
    else CambiarPagina(scpcSecciones, sctsPrincipal);
    ConfigSinCambios();
}
