// TfVnPrincipal: the replacement-list editor. Every list page (the designed page 1 and the
// pages cloned from it, one per language) shares these handlers; each finds the controls of
// its own page by name through ControlesPestana.
#include "main_window/DlgIntro.h"
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "platform/ui/Eventos.h"
#include "platform/vcl/Componentes.h"
#include "platform/vcl/Excepciones.h"
#include "speech/ListasReemplazo.h"

#include <QCollator>
#include <QLocale>
#include <memory>

namespace {

const QString kSaltoLinea = QStringLiteral("\r\n");

// Without leading and trailing blanks and control characters (every code unit up to 32).
QString Recortar(const QString& texto) {
    // Two indexes close in from both ends; for " \tabc\n" the start stops at 2 and the end at 5,
    // giving "abc". An all-blank text ends with both indexes equal, so the result is empty.
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    while (inicio < fin && texto.at(inicio).unicode() <= 32) ++inicio;
    while (fin > inicio && texto.at(fin - 1).unicode() <= 32) --fin;
    return texto.mid(inicio, fin - inicio);
}

// The list caption with its entry count appended; for 3 entries it is the language text for
// "ConfigTextList" followed by " (3)".
QString Cuenta(int entradas) {
    return TextoIdioma(QStringLiteral("ConfigTextList")) + QStringLiteral(" (") + QString::number(entradas) + u')';
}

}  // namespace

// n is the page number counted from 1. Each control is found by its name stem plus n, so a cloned
// page's controls must already carry their numbered names before this runs.
void TfVnPrincipal::ConectarPestanaMejora(int n) {
    const QString s = QString::number(n);
    auto* lista = Componente<ui::TscAdvancedListBox>(QStringLiteral("scalbConfigTexto") + s);
    auto* crear = Componente<ui::TscButton>(QStringLiteral("scbConfigTextoCrear") + s);
    auto* eliminar = Componente<ui::TscButton>(QStringLiteral("scbConfigTextoEliminar") + s);
    auto* mayMin = Componente<ui::TscCheckBox>(QStringLiteral("sccbConfigTextoMayMin") + s);
    auto* nueva = Componente<ui::TscGPEdit>(QStringLiteral("scgpeConfigTextoNueva") + s);
    // The designed page fills the editors on an item click, the cloned pages on any click.
    if (n == 1)
        connect(lista, &ui::TscAdvancedListBox::OnItemClick, this, [this, lista] { scalbConfigTexto1ItemClick(lista); });
    else
        connect(lista, &ui::TscAdvancedListBox::OnClick, this, [this, lista] { scalbConfigTexto1ItemClick(lista); });
    // The mouse-up arrives through the shared event wrapper with the list as its sender, so one
    // handler serves every page.
    connect(ui::Eventos::De(lista), &ui::Eventos::OnMouseUp, this, &TfVnPrincipal::scalbConfigTexto1MouseUp);
    connect(crear, &QAbstractButton::clicked, this, [this, crear] { scbConfigTextoCrear1Click(crear); });
    connect(eliminar, &QAbstractButton::clicked, this, [this, eliminar] { scbConfigTextoEliminar1Click(eliminar); });
    connect(mayMin, &ui::TscCheckBox::OnClick, this, [this, mayMin] { sccbConfigTextoMayMin1Click(mayMin); });
    // A change in the replacement edit reuses the match-case handler, which writes both the case
    // flag and the replacement text into the selected entry.
    connect(nueva, &ui::TscGPEdit::OnChange, this, [this, nueva] { sccbConfigTextoMayMin1Click(nueva); });
}

// The page is the control's direct parent, so the control must sit directly on the tab sheet. Its
// number is the page index plus one, so page index 0 owns the controls ending in "1".
void TfVnPrincipal::ControlesPestana(QWidget* Control, tControlesPestana& C) {
    // Resetting C first means Elemento keeps its default value whenever the list is empty.
    C = tControlesPestana{};
    C.Pestana = Control ? qobject_cast<ui::TscTabSheet*>(Control->parentWidget()) : nullptr;
    if (!C.Pestana) throw vcl::Exception(QStringLiteral("The control is not on a replacement-list page."));
    C.Numero = C.Pestana->PageIndex() + 1;
    const QString s = QString::number(C.Numero);
    C.Etiqueta = Componente<ui::TscLabel>(QStringLiteral("lConfigTextoLista") + s);
    C.Lista = Componente<ui::TscAdvancedListBox>(QStringLiteral("scalbConfigTexto") + s);
    C.BotonEliminar = Componente<ui::TscButton>(QStringLiteral("scbConfigTextoEliminar") + s);
    C.Original = Componente<ui::TscGPEdit>(QStringLiteral("scgpeConfigTextoOriginal") + s);
    C.Nueva = Componente<ui::TscGPEdit>(QStringLiteral("scgpeConfigTextoNueva") + s);
    C.MayMin = Componente<ui::TscCheckBox>(QStringLiteral("sccbConfigTextoMayMin") + s);
    if (!C.Etiqueta || !C.Lista || !C.BotonEliminar || !C.Original || !C.Nueva || !C.MayMin)
        throw vcl::Exception(QStringLiteral("Replacement-list page %1 is incomplete.").arg(C.Numero));
    // The selected index is taken only when there are entries; an empty list leaves Elemento at
    // its default.
    if (C.Lista->Count() > 0) C.Elemento = C.Lista->ItemIndex();
}

void TfVnPrincipal::MostrarCamposMejora(int Numero, bool Mostrar) {
    const QString s = QString::number(Numero);
    // These are the five editor controls. Any name not found on the page is skipped rather than
    // raising an error.
    for (const char* tallo : {"lConfigTextoOriginal", "scgpeConfigTextoOriginal", "scgpeConfigTextoNueva",
                              "lConfigTextoNueva", "sccbConfigTextoMayMin"})
        if (auto* w = Componente<QWidget>(QString::fromLatin1(tallo) + s)) w->setVisible(Mostrar);
}

// A linear, exact, case-sensitive comparison of captions that returns -1 when nothing matches.
// "Abc" and "abc" therefore count as different entries.
int TfVnPrincipal::BuscarEntrada(ui::TscAdvancedListBox* Lista, const QString& Texto) const {
    for (int i = 0; i < Lista->Count(); ++i)
        if (Lista->ItemCaption(i) == Texto) return i;
    return -1;
}

void TfVnPrincipal::scalbConfigTexto1ItemClick(QObject* Sender) {
    tControlesPestana C;
    ControlesPestana(qobject_cast<QWidget*>(Sender), C);
    if (C.Lista->Count() == 0 || C.Elemento < 0) return;
    // While lConfig carries MarcaTag, the change events raised by SetChecked and SetText reach
    // sccbConfigTextoMayMin1Click, which returns at once. Filling the editors therefore never
    // writes back to the list or marks the settings as changed.
    vcl::SetTag(lConfig, vcl::MarcaTag);
    C.Original->SetText(C.Lista->ItemCaption(C.Elemento));
    // Image index 1 marks an entry that matches letter case; 0 marks one that ignores it.
    C.MayMin->SetChecked(C.Lista->ItemImageIndex(C.Elemento) == 1);
    C.Nueva->SetText(C.Lista->ItemDetail(C.Elemento));
    vcl::SetTag(lConfig, 0);
}

void TfVnPrincipal::scalbConfigTexto1MouseUp(QWidget* Sender, Qt::MouseButton Button, QPoint Posicion) {
    auto* lista = qobject_cast<ui::TscAdvancedListBox*>(Sender);
    if (!lista || Button != Qt::LeftButton || lista->Count() == 0) return;
    // The position is in the list's own coordinates; its items lie in the viewport.
    if (lista->itemAt(lista->viewport()->mapFrom(lista, Posicion))) return;
    scalbConfigTexto1ItemClick(lista);
}

void TfVnPrincipal::scbConfigTextoCrear1Click(QObject* Sender) {
    tControlesPestana C;
    ControlesPestana(qobject_cast<QWidget*>(Sender), C);

    // The entry dialog lives only while it is asked.
    int resultado = mrCancel;
    QString texto;
    {
        std::unique_ptr<TfDlgIntro> dlg(new TfDlgIntro(this));
        // fDlgIntro points at the dialog only while it is open. It is cleared on both the normal
        // and the exception path, so it never outlives the unique_ptr that deletes the dialog.
        fDlgIntro = dlg.get();
        ui::SetPopupMenu(dlg->scgpeIntro, pmEdicion);
        dlg->scbOK->SetCaption(TextoIdioma(QStringLiteral("DlgOK")));
        dlg->scbCancelar->SetCaption(TextoIdioma(QStringLiteral("DlgCancel")));
        dlg->setWindowTitle(NombrePrograma + QStringLiteral("  .:.  ") +
                            TextoIdioma(QStringLiteral("ConfigTextNewCaption")));
        dlg->sclIntro->SetCaption(TextoIdioma(QStringLiteral("ConfigTextNewDesc")));
        dlg->scgpeIntro->SetMaxLength(scgpeConfigTextoOriginal1->MaxLength());
        CentrarVentana(dlg.get(), this);
        try {
            resultado = dlg->exec();
        } catch (...) {
            fDlgIntro = nullptr;
            throw;
        }
        // The text is read here, while the dialog still exists.
        texto = dlg->scgpeIntro->Text();
        fDlgIntro = nullptr;
    }
    if (resultado != mrOk) return;

    const QString T = Recortar(texto);
    QString mensaje;
    // Three checks run in order (empty, already present, not storable), and only the first failure
    // is reported.
    if (T.isEmpty())
        mensaje = kSaltoLinea + TextoIdioma(QStringLiteral("ConfigTextNewError1"));
    else if (BuscarEntrada(C.Lista, T) >= 0)
        mensaje = kSaltoLinea + ReemplazarMarcador(TextoIdioma(QStringLiteral("ConfigTextNewError2")),
                                                   QStringLiteral("[EXP]"), T);
    else if (!OriginalAdmisible(T))
        // A line of a list file ends its original text at the first "=": such a text could
        // never be stored.
        mensaje = kSaltoLinea + ReemplazarMarcador(TextoIdioma(QStringLiteral("ConfigTextNewError3")),
                                                   QStringLiteral("[EXP]"), T);
    if (!mensaje.isEmpty()) {
        MensajeDlg(mensaje, mtWarning, mbOK, {TextoIdioma(QStringLiteral("DlgOK"))}, this);
        return;
    }

    // The place: before the first entry from index 1 on that sorts after the new text
    // (locale order, letter case ignored). Entry 0 is never compared.
    QCollator orden(QLocale::system());
    orden.setCaseSensitivity(Qt::CaseInsensitive);
    // With entries ["x", "apple", "cherry"], inserting "banana" first passes "apple" (k becomes 2)
    // and then stops at "cherry", so it goes in at 2. Because k starts at 1, a new entry is never
    // placed before entry 0.
    int k = 1;
    while (k < C.Lista->Count() && orden.compare(T, C.Lista->ItemCaption(k)) >= 0) ++k;
    // An empty list leaves k at 1 while Count is 0; qMin turns that into index 0.
    const int indice = qMin(k, C.Lista->Count());
    C.Lista->setUpdatesEnabled(false);
    // The replacement starts as a copy of the original, and image 0 means letter case is ignored.
    C.Lista->InsertItem(indice, T, T, 0);
    C.Lista->setUpdatesEnabled(true);
    C.Lista->SetItemIndex(indice);

    scalbConfigTexto1ItemClick(C.Lista);
    // The first entry of a list brings back the editors and the Delete button that an empty list
    // hides.
    if (C.Lista->Count() == 1) {
        MostrarCamposMejora(C.Numero, true);
        C.BotonEliminar->setEnabled(true);
    }
    C.Etiqueta->SetCaption(Cuenta(C.Lista->Count()));
    // Tag 1 on the page is set by every change made in this editor.
    vcl::SetTag(C.Pestana, 1);
    C.Nueva->setFocus(Qt::OtherFocusReason);
    // Focus goes to the replacement with all of it selected, so typing overwrites the copied
    // original.
    C.Nueva->SelectAll();
    ConfigModificada();
}

void TfVnPrincipal::scbConfigTextoEliminar1Click(QObject* Sender) {
    tControlesPestana C;
    ControlesPestana(qobject_cast<QWidget*>(Sender), C);
    if (C.Elemento < 0) return;
    const int r = MensajeDlg(ReemplazarMarcador(TextoIdioma(QStringLiteral("ConfigTextDeleteConfirm")),
                                                QStringLiteral("[EXP]"), C.Lista->ItemCaption(C.Elemento)),
                             mtConfirmation, mbYes | mbNo,
                             {TextoIdioma(QStringLiteral("DlgYes")), TextoIdioma(QStringLiteral("DlgNo"))}, this);
    if (r != mrYes) return;

    C.Lista->setUpdatesEnabled(false);
    const int i = C.Elemento;
    C.Lista->DeleteItem(i);
    if (C.Lista->Count() > 0) {
        // The selection keeps its index, or moves back one when the last entry was deleted: with 5
        // entries, deleting index 4 leaves 4 entries and selects index 3.
        C.Lista->SetItemIndex(i < C.Lista->Count() ? i : i - 1);
        scalbConfigTexto1ItemClick(C.Lista);
    } else {
        C.BotonEliminar->setEnabled(false);
        MostrarCamposMejora(C.Numero, false);
    }
    // When every remaining entry fits in the visible height, the list scrolls back to its top.
    // With a height of 200 and items of 20 pixels, that applies to 10 entries or fewer.
    if (C.Lista->height() / C.Lista->ItemHeight() >= C.Lista->Count()) C.Lista->scrollToTop();
    C.Etiqueta->SetCaption(Cuenta(C.Lista->Count()));
    C.Lista->setUpdatesEnabled(true);
    vcl::SetTag(C.Pestana, 1);
    ConfigModificada();
}

void TfVnPrincipal::sccbConfigTextoMayMin1Click(QObject* Sender) {
    // This returns early while scalbConfigTexto1ItemClick is filling the editors.
    if (vcl::Tag(lConfig) == vcl::MarcaTag) return;
    tControlesPestana C;
    ControlesPestana(qobject_cast<QWidget*>(Sender), C);
    // With no entry there is nothing to write into (the editors are hidden then).
    if (C.Elemento < 0) return;
    C.Lista->SetItemImageIndex(C.Elemento, C.MayMin->Checked() ? 1 : 0);
    const QString texto = C.Nueva->Text();
    // Line breaks are stripped so the replacement stays on a single line.
    if (texto.contains(u'\r') || texto.contains(u'\n')) {
        QString limpio = texto;
        limpio.remove(u'\r');
        limpio.remove(u'\n');
        // Raises the change event again, which runs this handler with the clean text.
        C.Nueva->SetText(limpio);
    }
    // This reads the edit again, so the stored detail is the text after any stripping.
    C.Lista->SetItemDetail(C.Elemento, C.Nueva->Text());
    vcl::SetTag(C.Pestana, 1);
    ConfigModificada();
}
