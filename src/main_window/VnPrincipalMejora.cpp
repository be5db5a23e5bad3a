// TfVnPrincipal: text improvement, the step that Speak runs before it reads the memo. The
// replacements are made on a copy of the memo's text (speech/MejoraTexto); the memo is written
// once, without redrawing in between, and the saved selection follows the edits.
#include "main_window/CursorEspera.h"
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "platform/vcl/Componentes.h"
#include "speech/ListasReemplazo.h"
#include "speech/MejoraTexto.h"

#include <QFile>

namespace {

// Undoes the busy state of a run however it ends: the memo redraws and takes its own changes
// again, the progress label gives way to the memo's caption.
class FinMejora {
public:
    FinMejora(vcl::TMemo* memo, QWidget* etiqueta, QWidget* proceso)
        : memo_(memo), etiqueta_(etiqueta), proceso_(proceso) {}
    ~FinMejora() {
        if (actualizando_) memo_->EndUpdate();
        vcl::SetTag(memo_, 0);
        proceso_->setVisible(false);
        etiqueta_->setVisible(true);
    }
    void Actualizar() {
        memo_->BeginUpdate();
        actualizando_ = true;
    }
    void FinActualizar() {
        memo_->EndUpdate();
        actualizando_ = false;
    }

private:
    vcl::TMemo* memo_;
    QWidget* etiqueta_;
    QWidget* proceso_;
    bool actualizando_ = false;
};

}  // namespace

void TfVnPrincipal::MejorarTexto() {
    const QString archivo = ArchivoListaVoz(CarpetaComun, VozSeleccionada.Idioma);
    // The memo's text is only read when it can matter: reading a large memo takes a while.
    const bool marcada = sccbCorreccion->Checked();
    const bool existe = marcada && QFile::exists(archivo);
    switch (CasoMejora(marcada, existe, existe ? mTexto->Text() : QString(), TextoMejorado)) {
    case tCasoMejora::Desactivada: TextoMejorado.clear(); return;
    case tCasoMejora::SinLista:
    case tCasoMejora::SinCambios: return;
    case tCasoMejora::Mejorar: break;
    }

    // 1. Busy: the memo's own change handler stands aside, hourglass and progress label.
    CursorEspera espera;
    vcl::SetTag(mTexto, vcl::MarcaTag);
    FinMejora fin(mTexto, lTexto, lTextoProceso);
    lTexto->setVisible(false);
    lTextoProceso->SetCaption(TextoIdioma(QStringLiteral("ConfigTextImproving")));
    lTextoProceso->setVisible(true);
    vcl::ProcessMessages();

    // 2. The list in applying order.
    const QList<tEntradaLista> entradas = LeerLista(archivo);

    // 3.-5. Every entry over the whole text; the memo is written once, when anything changed.
    fin.Actualizar();
    const QString texto = mTexto->Text();
    const tResultadoMejora r = ::MejorarTexto(texto, InicioSeleccion, LongitudSeleccion, entradas);
    if (r.Texto != texto) mTexto->SetText(r.Texto);
    InicioSeleccion = r.Seleccion.Inicio;
    LongitudSeleccion = r.Seleccion.Longitud;
    TextoMejorado = mTexto->Text();

    // 6. The saved selection back on the memo.
    mTexto->Seleccionar(InicioSeleccion, LongitudSeleccion);
    fin.FinActualizar();
    // 7. FinMejora and CursorEspera end the busy state.
}
