#include "speech/Habla.h"

#include "app/QeFunciones.h"

#include <atomic>
#include <memory>

namespace {

// The running speech as its preparation left it: written once on the engine's worker, read
// on the GUI thread only after `lista` says it is complete.
struct tHablaEnCurso {
    tTextoHabla habla;
    std::atomic<bool> lista{false};
};

std::shared_ptr<tHablaEnCurso>& Actual() {
    static std::shared_ptr<tHablaEnCurso> habla;
    return habla;
}

const tHablaEnCurso* Lista() {
    const tHablaEnCurso* h = Actual().get();
    return h && h->lista.load(std::memory_order_acquire) ? h : nullptr;
}

}  // namespace

bool HablarTexto(const QString& textoMemo, int selStart, int selLength, double volumen, double velocidad,
                 double tono, const std::function<void(platform::speech::PrepararHabla)>& hablar) {
    try {
        auto enCurso = std::make_shared<tHablaEnCurso>();
        tTextoHabla& h = enCurso->habla;
        const tTramoLeido tramo = TramoLeido(int(textoMemo.size()), selStart, selLength);
        h.InicioLectura = tramo.Inicio;
        h.LongitudLeida = tramo.Longitud;
        const QString apertura = EtiquetasApertura(volumen, velocidad, tono);
        h.LongitudEtiquetas = int(apertura.size());
        InicioLectura = h.InicioLectura;
        LongitudEtiquetas = h.LongitudEtiquetas;
        Actual() = enCurso;
        // Runs on the engine's worker; only this object and the shared text pass between them.
        hablar([enCurso, textoMemo, apertura]() {
            tTextoHabla& h = enCurso->habla;
            PrepararCuerpoHabla(h, textoMemo);
            platform::speech::HablaPreparada p;
            p.rehusada = h.Cuerpo.Fallo >= 0;
            if (!p.rehusada) {
                p.apertura = apertura;
                p.cuerpo = h.Cuerpo.Texto;
                p.cierre = EtiquetasCierre;
            }
            // The word events need only the escapes: no copy of the text stays behind here.
            h.Cuerpo.Texto.clear();
            enCurso->lista.store(true, std::memory_order_release);
            return p;
        });
        return true;
    } catch (...) {
        return false;
    }
}

int PosicionFalloMarcado() {
    const tHablaEnCurso* h = Lista();
    return h && h->habla.Cuerpo.Fallo >= 0 ? h->habla.InicioLectura + h->habla.Cuerpo.Fallo : -1;
}

tSeleccionMemo PalabraHablada(int characterPosition, int length) {
    const tHablaEnCurso* h = Lista();
    // A word can only come from a prepared text; anything else selects nothing.
    if (!h) return {InicioLectura, 0};
    return SeleccionPalabra(h->habla, characterPosition, length);
}

tSeleccionMemo SeleccionGuardada() {
    return {InicioSeleccion, LongitudSeleccion};
}
