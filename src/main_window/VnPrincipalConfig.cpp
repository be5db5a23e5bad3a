// TfVnPrincipal: loading and saving the options page (the four option boxes, the interface
// language and the replacement lists) and Accept's check of the lists.
#include "main_window/CursorEspera.h"
#include "main_window/VnPrincipal.h"

#include "app/MotivoFallo.h"
#include "app/QeFunciones.h"
#include "app/QeFuncionesControles.h"
#include "app/Ventanas.h"
#include "platform/vcl/Componentes.h"
#include "platform/vcl/Excepciones.h"
#include "speech/ListasReemplazo.h"

namespace {

// The option boxes' keys in Config.ini, in the order they are written.
const char* const kClaves[] = {"CheckUpdate", "TextCorrection", "VoiceLast", "WinSize"};

QString Cuenta(int entradas) {
    return TextoIdioma(QStringLiteral("ConfigTextList")) + QStringLiteral(" (") + QString::number(entradas) + u')';
}

QList<tEntradaLista> EntradasDe(const ui::TscAdvancedListBox* lista) {
    QList<tEntradaLista> entradas;
    entradas.reserve(lista->Count());
    for (int i = 0; i < lista->Count(); ++i)
        entradas.append({lista->ItemCaption(i), lista->ItemDetail(i), lista->ItemImageIndex(i) == 1});
    return entradas;
}

}  // namespace

void TfVnPrincipal::sccbActualizaClick(QObject* Sender) {
    Q_UNUSED(Sender);
    ConfigModificada();
}

void TfVnPrincipal::CargarConfig() {
    ui::TscCheckBox* const cajas[] = {sccbActualiza, sccbCorreccion, sccbVoz, sccbDimensiones};
    // 1. The four boxes. The file is closed before the boxes change, since each change runs
    //    the boxes' click handler.
    bool valores[4];
    AbrirConfig();
    try {
        for (int k = 0; k < 4; ++k) valores[k] = Config->ReadBool(SeccionConfig, QString::fromLatin1(kClaves[k]), true);
    } catch (...) {
        CerrarConfig();
        throw;
    }
    CerrarConfig();
    for (int k = 0; k < 4; ++k) cajas[k]->SetChecked(valores[k]);

    // 2. Every language's lists: seeded, then loaded into a page that is not in step.
    for (int i = 1; i <= scgpcbIdioma->Count(); ++i) {
        const QString codigo = scgpcbIdioma->ItemDetail(i - 1);
        CursorEspera espera;
        tControlesPestana C;
        ControlesPestana(Componente<QWidget>(QStringLiteral("scalbConfigTexto") + QString::number(i)), C);
        if (SembrarListas(CarpetaARC, CarpetaComun, codigo)) {
            if (vcl::Tag(C.Pestana) != 1) continue;
            const QList<tEntradaLista> entradas = LeerLista(ArchivoListaEdicion(CarpetaComun, codigo));
            C.Lista->setUpdatesEnabled(false);
            C.Lista->ClearItems();
            for (const tEntradaLista& e : entradas) C.Lista->AddItem(e.Original, e.Reemplazo, e.MayMin ? 1 : 0);
            C.Lista->setUpdatesEnabled(true);
            const bool hay = C.Lista->Count() > 0;
            // The count is written for an empty list too, so that a reload never shows the
            // count of entries it dropped.
            C.Etiqueta->SetCaption(Cuenta(C.Lista->Count()));
            if (hay) {
                C.Lista->SetItemIndex(0);
                scalbConfigTexto1ItemClick(C.Lista);
            }
            MostrarCamposMejora(i, hay);
            C.BotonEliminar->setEnabled(hay);
            vcl::SetTag(C.Pestana, 0);
        } else {
            // The language had no list: the empty pair has just been written.
            MostrarCamposMejora(i, false);
            C.BotonEliminar->setEnabled(C.Lista->Count() > 0);
        }
    }
}

void TfVnPrincipal::GuardarConfig() {
    ui::TscCheckBox* const cajas[] = {sccbActualiza, sccbCorreccion, sccbVoz, sccbDimensiones};
    AbrirConfig();
    try {
        const int idioma = scgpcbIdioma->ItemIndex();
        if (idioma >= 0) {
            Config->WriteString(SeccionConfig, QStringLiteral("Loc"), scgpcbIdioma->ItemDetail(idioma));
            vcl::SetTag(scgpcbIdioma, idioma);
        }
        for (int k = 0; k < 4; ++k) Config->WriteBool(SeccionConfig, QString::fromLatin1(kClaves[k]), cajas[k]->Checked());
    } catch (...) {
        CerrarConfig();
        throw;
    }
    CerrarConfig();

    // The lists of the pages that changed. A list that cannot be written keeps its page
    // pending, so that nothing typed is lost and Accept can be tried again.
    QStringList fallos;
    for (int p = 1; p <= scpcConfigTexto->PageCount(); ++p) {
        tControlesPestana C;
        ControlesPestana(Componente<QWidget>(QStringLiteral("scalbConfigTexto") + QString::number(p)), C);
        if (vcl::Tag(C.Pestana) != 1) continue;
        CursorEspera espera;
        try {
            EscribirLista(CarpetaComun, scgpcbIdioma->ItemDetail(p - 1), EntradasDe(C.Lista));
            vcl::SetTag(C.Pestana, 0);
        } catch (const vcl::EFileError& e) {
            // Both files kept their old bytes. The system's reason is told in the interface
            // language, or not at all.
            QString aviso = ReemplazarMarcador(TextoIdioma(QStringLiteral("ConfigTextWriteError")),
                                               QStringLiteral("[EXP]"), scgpcbIdioma->ItemCaption(p - 1));
            const QString motivo = TextoMotivo(e);
            if (!motivo.isEmpty()) aviso += QStringLiteral("\r\n") + motivo;
            fallos << aviso;
        }
    }
    if (fallos.isEmpty()) return;
    vcl::SetTag(sctsConfig, 0);
    MensajeDlg(fallos.join(QStringLiteral("\r\n\r\n")), mtWarning, mbOK, {TextoIdioma(QStringLiteral("DlgOK"))}, this);
    vcl::Abort();
}

void TfVnPrincipal::ValidarListas() {
    for (int p = 1; p <= scpcConfigTexto->PageCount(); ++p) {
        tControlesPestana C;
        ControlesPestana(Componente<QWidget>(QStringLiteral("lConfigTextoLista") + QString::number(p)), C);
        for (int i = 0; i < C.Lista->Count(); ++i) {
            const QString reemplazo = C.Lista->ItemDetail(i);
            QString clave;
            if (reemplazo.isEmpty()) clave = QStringLiteral("ConfigTextSaveError1");
            else if (reemplazo == C.Lista->ItemCaption(i)) clave = QStringLiteral("ConfigTextSaveError2");
            else continue;
            // The failing entry is shown with the focus in its replacement.
            CambiarPagina(scpcConfig, sctsConfigMejoraTexto);
            scpcConfigTexto->SetActivePageIndex(p - 1);
            C.Lista->SetItemIndex(i);
            scalbConfigTexto1ItemClick(C.Lista);
            C.Nueva->setFocus(Qt::OtherFocusReason);
            vcl::SetTag(sctsConfig, 0);
            MensajeDlg(TextoIdioma(clave), mtWarning, mbOK, {TextoIdioma(QStringLiteral("DlgOK"))}, this);
            vcl::Abort();
        }
    }
}
