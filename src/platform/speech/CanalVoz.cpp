/*
 * Passes speech events from the worker, which publishes them per take, to the GUI thread, which
 * takes them once their audio has been played; a generation number turns away events of takes
 * purged or skipped meanwhile.
 */
#include "platform/speech/CanalVoz.h"

#include <algorithm>

namespace platform::speech {

std::vector<EventoVoz> CanalVoz::TomarDebidos() {
    std::vector<EventoVoz> debidos;
    std::lock_guard lock(mutex);
    if (eventos.empty()) return debidos;
    const audio::RelojSalida reloj = salida->Reloj();
    while (!eventos.empty()) {
        const EventoVoz& e = eventos.front();
        // An event is due when it belongs to a take other than the one playing, its take has
        // played to its end, or the output has passed its sample; the queue is in order, so the
        // first event not yet due ends the loop.
        const bool debido = e.trabajo != reloj.toma || e.trabajo == terminado ||
                            e.muestra <= reloj.reproducidas;
        if (!debido) break;
        debidos.push_back(e);
        eventos.pop_front();
    }
    return debidos;
}

bool CanalVoz::Publicar(const std::vector<EventoVoz>& nuevos, uint64_t generacionTrabajo) {
    std::lock_guard lock(mutex);
    if (generacionTrabajo != generacion) return false;
    eventos.insert(eventos.end(), nuevos.begin(), nuevos.end());
    return true;
}

bool CanalVoz::Vigente(uint64_t generacionTrabajo) {
    std::lock_guard lock(mutex);
    return generacionTrabajo == generacion;
}

bool CanalVoz::CorrienteAbierta(int corriente) const {
    return std::find(corrientesAbiertas.begin(), corrientesAbiertas.end(), corriente) !=
           corrientesAbiertas.end();
}

void CanalVoz::CerrarCorriente(int corriente) {
    corrientesAbiertas.erase(
        std::remove(corrientesAbiertas.begin(), corrientesAbiertas.end(), corriente),
        corrientesAbiertas.end());
    cambio.notify_all();
}

}  // namespace platform::speech
