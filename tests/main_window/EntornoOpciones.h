#pragma once
// The main window with the texts of the options page and the list editor, list files in the
// installed-data and user folders, and helpers that answer the entry dialog.
#include "EntornoVentana.h"
#include "app/Ventanas.h"
#include "main_window/DlgIntro.h"
#include "platform/vcl/Componentes.h"
#include "platform/vcl/Excepciones.h"
#include "speech/ListasReemplazo.h"
#include "support/Modal.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

namespace prueba {

inline QString TextosOpciones() {
    return QStringLiteral(
        "ConfigTextNewCaption=New entry\nConfigTextNewDesc=Word to replace:\nConfigTextNewError1=Nothing typed.\n"
        "ConfigTextNewError2=\"[EXP]\" is already there.\nConfigTextNewError3=\"[EXP]\" holds an equals sign.\n"
        "ConfigTextDeleteConfirm=Remove \"[EXP]\"?\nConfigTextSaveError1=Empty replacement.\n"
        "ConfigTextSaveError2=Replacement equals original.\nConfigTextWriteError=List [EXP] not saved.\n"
        "ConfigTextImproving=Improving...\n"
        "ErrorAccessDenied=Permission denied.\nErrorDiskFull=No space left on device.\n"
        "ErrorReadOnly=Read-only disk.\nErrorOther=System error [CODE].\n");
}

class EntornoOpciones : public EntornoVentana {
protected:
    // English, Spanish and Catalan with the extra texts; the Spanish file says "Ocultar" for Hide.
    void PrepararOpciones() {
        PrepararIngles();
        for (const char* codigo : {"EN", "ES", "CA"}) {
            QString texto = TextosIngles() + TextosOpciones();
            if (QLatin1String(codigo) == QLatin1String("ES"))
                texto = QStringLiteral("ConfigHide=Ocultar\nConfigTextList=Sustituciones\n") + texto;
            EscribirArchivo(CarpetaARC + QStringLiteral("Lg%1.ini").arg(QLatin1String(codigo)), texto);
        }
        TextosIdioma->append(platform::DividirLineas(TextosOpciones()));
    }

    // Both files of a list in a folder, from entries in editing order.
    static void EscribirListaEn(const QString& carpeta, const QString& codigo, const QList<tEntradaLista>& entradas) {
        EscribirLista(carpeta, codigo, entradas);
    }

    static QStringList Originales(const ui::TscAdvancedListBox* lista) {
        QStringList r;
        for (int i = 0; i < lista->Count(); ++i) r << lista->ItemCaption(i);
        return r;
    }

    TfVnPrincipal::tControlesPestana Pagina(int n) {
        TfVnPrincipal::tControlesPestana c;
        ventana_->ControlesPestana(ventana_->Componente<QWidget>(QStringLiteral("scalbConfigTexto%1").arg(n)), c);
        return c;
    }

    // Puts the entries straight into page n's list, as if loaded (the page stays as it is).
    void PonerEntradas(int n, const QStringList& originales) {
        auto c = Pagina(n);
        c.Lista->ClearItems();
        for (const QString& o : originales) c.Lista->AddItem(o, o + QStringLiteral("!"), 0);
        c.Lista->SetItemIndex(c.Lista->Count() > 0 ? 0 : -1);
    }

    // Clicks page n's New button and types `texto` into the entry dialog; `aviso` (when not
    // mrNone) answers the warning that follows. Returns whether the dialog appeared.
    bool Nueva(int n, const QString& texto, int resultado = mrOk, bool aviso = false) {
        auto visto = std::make_shared<bool>(false);
        AlAparecerModal([=](QWidget* m) {
            auto* dlg = qobject_cast<TfDlgIntro*>(m);
            if (!dlg) return;
            *visto = true;
            dlg->scgpeIntro->SetText(texto);
            if (aviso) PulsarResultadoEnModal(mrOk);
            (resultado == mrOk ? dlg->scbOK : dlg->scbCancelar)->click();
        });
        ventana_->Componente<ui::TscButton>(QStringLiteral("scbConfigTextoCrear%1").arg(n))->click();
        return *visto;
    }

    void AbrirOpciones() {
        ventana_->scsfVentanaButtons6Click();
        ASSERT_EQ(ventana_->scpcSecciones->ActivePage(), ventana_->sctsConfig);
    }
};

}  // namespace prueba
