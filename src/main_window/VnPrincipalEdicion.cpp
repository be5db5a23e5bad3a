// TfVnPrincipal: the edit menu shared by every edit field, New, the memo's change and enter
// handlers and the shared hint handlers.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "platform/ui/CampoEdicion.h"
#include "platform/ui/Eventos.h"
#include "platform/ui/Hint.h"
#include "platform/vcl/Componentes.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

namespace {

ui::CampoEdicion* Campo(const QMenu* menu) {
    return ui::ComoCampo(ui::PopupComponent(menu));
}

}  // namespace

// Runs on the menu's aboutToShow, so every item's state is worked out for the field the menu was
// opened on, just before it appears.
void TfVnPrincipal::pmEdicionPopup() {
    ui::CampoEdicion* e = Campo(pmEdicion);
    // A popup component that is not an edit field leaves the items as they were.
    if (!e) return;
    const int longitud = e->TextLength();
    const int inicio = e->SelStart();
    const int seleccion = e->SelLength();
    miEdicionCopiar->setEnabled(seleccion > 0);
    // Select all is off only when everything is already selected; for example, 10 characters with
    // 10 selected. An empty field, with 0 of 0 selected, also turns it off.
    miEdicionSelTodo->setEnabled(longitud != seleccion);
    const bool memo = e->EsMemo();
    miEdicionSelDesdeInicio->setVisible(memo);
    miEdicionSelHastaFin->setVisible(memo);
    if (memo) {
        miEdicionSelDesdeInicio->setEnabled(inicio != 0);
        // Off when the selection already reaches the end of the text; for example, start 3 and
        // length 7 in a 10-character text gives 7 == 10 - 3.
        miEdicionSelHastaFin->setEnabled(seleccion != longitud - inicio);
    }
    if (e->ReadOnly()) {
        for (QAction* a : {miEdicionDeshacer, miEdicionCortar, miEdicionPegar, miEdicionEliminar}) a->setEnabled(false);
    } else {
        miEdicionDeshacer->setEnabled(e->CanUndo());
        // Cut and Delete follow Copy, so they too need a non-empty selection.
        miEdicionCortar->setEnabled(miEdicionCopiar->isEnabled());
        miEdicionEliminar->setEnabled(miEdicionCopiar->isEnabled());
        const QMimeData* datos = QGuiApplication::clipboard()->mimeData();
        // The clipboard may have no data at all, so the null check comes before hasText.
        miEdicionPegar->setEnabled(datos && datos->hasText());
    }
}

void TfVnPrincipal::miEdicionDeshacerClick() {
    if (auto* e = Campo(pmEdicion)) e->Undo();
}

void TfVnPrincipal::miEdicionCortarClick() {
    if (auto* e = Campo(pmEdicion)) e->CutToClipboard();
}

void TfVnPrincipal::miEdicionCopiarClick() {
    if (auto* e = Campo(pmEdicion)) e->CopyToClipboard();
}

void TfVnPrincipal::miEdicionPegarClick() {
    if (auto* e = Campo(pmEdicion)) e->PasteFromClipboard();
}

void TfVnPrincipal::miEdicionEliminarClick() {
    if (auto* e = Campo(pmEdicion)) e->ClearSelection();
}

void TfVnPrincipal::miEdicionSelTodoClick() {
    if (auto* e = Campo(pmEdicion)) e->SelectAll();
}

// One handler for both selection items; Sender tells which one was clicked.
void TfVnPrincipal::miEdicionSelDesdeInicioClick(QAction* Sender) {
    ui::CampoEdicion* e = Campo(pmEdicion);
    if (!e) return;
    if (Sender == miEdicionSelDesdeInicio) {
        // From the start of the text up to where the selection began.
        const int s = e->SelStart();
        e->SetSelStart(0);
        // For example, start 5 and length 3 becomes start 0 and length 5. The characters of the
        // old selection are then left out.
        e->SetSelLength(s);
    } else {
        // From the selection's start to the end of the text.
        e->SetSelLength(e->TextLength() - e->SelStart());
    }
}

void TfVnPrincipal::scbNuevoClick() {
    const int r = MensajeDlg(TextoIdioma(QStringLiteral("NewConfirm")), mtConfirmation, mbYes | mbNo,
                             {TextoIdioma(QStringLiteral("DlgYes")), TextoIdioma(QStringLiteral("DlgNo"))}, this);
    // Any answer but Yes leaves the memo untouched.
    if (r != mrYes) return;
    mTexto->Clear();
    // Called directly after Clear so that New, Speak and Save are updated for the now empty memo.
    mTextoChange();
}

void TfVnPrincipal::mTextoChange() {
    // While the memo carries the marker tag, the buttons keep their current state.
    if (vcl::Tag(mTexto) == vcl::MarcaTag) return;
    const bool hayTexto = mTexto->TextLength() > 0;
    scbNuevo->setEnabled(hayTexto);
    // Speak and Save follow New: all three need text in the memo.
    scbHablar->setEnabled(scbNuevo->isEnabled());
    scbGuardar->setEnabled(scbNuevo->isEnabled());
}

void TfVnPrincipal::mTextoEnter() {
    // The memo has the "no" cursor while it is locked, so focus that enters it is sent on to the
    // main tab set.
    if (ui::CursorDe(mTexto) == ui::TCursor::crNo) sctsPrincipal->setFocus(Qt::OtherFocusReason);
}

void TfVnPrincipal::scbNuevoMouseDown(QWidget* Sender, Qt::MouseButton Button) {
    if (!Sender) return;
    // Pressing a control hides its hint; scbNuevoMouseEnter turns hints back on when the mouse
    // enters again.
    ui::SetShowHint(Sender, false);
    // Only a button other than the left one gives a slider focus here.
    if (Button != Qt::LeftButton)
        if (auto* deslizador = qobject_cast<ui::TscGPSlider*>(Sender)) deslizador->setFocus(Qt::MouseFocusReason);
}

void TfVnPrincipal::scbNuevoMouseEnter(QWidget* Sender) {
    if (Sender) ui::SetShowHint(Sender, true);
}
