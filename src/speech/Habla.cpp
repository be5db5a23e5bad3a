#include "speech/Habla.h"

#include "app/QeFunciones.h"

namespace {

tTextoHabla& Actual() {
    static tTextoHabla habla;
    return habla;
}

}  // namespace

bool HablarTexto(const QString& textoMemo, int selStart, int selLength, double volumen, double velocidad,
                 double tono, const std::function<void(const QString&)>& hablar) {
    try {
        tTextoHabla h = PrepararTextoHabla(textoMemo, selStart, selLength, volumen, velocidad, tono);
        InicioLectura = h.InicioLectura;
        LongitudEtiquetas = h.LongitudEtiquetas;
        Actual() = std::move(h);
        hablar(Actual().Texto);
        return true;
    } catch (...) {
        return false;
    }
}

const tTextoHabla& HablaEnCurso() {
    return Actual();
}

tSeleccionMemo PalabraHablada(int characterPosition, int length) {
    return SeleccionPalabra(Actual(), characterPosition, length);
}

tSeleccionMemo SeleccionGuardada() {
    return {InicioSeleccion, LongitudSeleccion};
}
