// TfVnPrincipal: the about page's fixed texts and its two web links. The texts and addresses
// come from web/AcercaDe.h.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "platform/ui/Accesibilidad.h"
#include "web/AcercaDe.h"

void TfVnPrincipal::EscribirCopyright() {
    lCpr->SetCaption(LineaCopyright());
    sclWeb->SetCaption(TituloEnlaceWeb());
    ui::SetNombreAccesible(sciWeb, TituloEnlaceWeb());   // the picture beside the link
}

void TfVnPrincipal::sclWebClick() {
    AbrirDireccionWeb();
}

void TfVnPrincipal::sclDonarClick() {
    AbrirDireccionDonativo();
}

void TfVnPrincipal::sclWebMouseEnter(ui::TscLabel* Sender) {
    Sender->SetFontColor(ColorEnlace(true));
}

void TfVnPrincipal::sclWebMouseLeave(ui::TscLabel* Sender) {
    Sender->SetFontColor(ColorEnlace(false));
}
