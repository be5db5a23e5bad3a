#include "speech/Habla.h"

#include "app/QeFunciones.h"

namespace {

tTextoHabla& Actual() {
    static tTextoHabla habla;
    return habla;
}

int& PosicionFallo() {
    static int posicion = -1;
    return posicion;
}

}  // namespace

bool HablarTexto(const QString& textoMemo, int selStart, int selLength, double volumen, double velocidad,
                 double tono, const std::function<void(const QString&)>& hablar) {
    PosicionFallo() = -1;
    try {
        tTextoHabla h = PrepararTextoHabla(textoMemo, selStart, selLength, volumen, velocidad, tono);
        if (h.Cuerpo.Fallo >= 0) {
            // Broken speech markup: the engine would refuse it.
            PosicionFallo() = h.InicioLectura + h.Cuerpo.Fallo;
            return false;
        }
        // The word events need only the escapes: no copy of the memo text stays behind.
        h.Cuerpo.Texto.clear();
        InicioLectura = h.InicioLectura;
        LongitudEtiquetas = h.LongitudEtiquetas;
        Actual() = std::move(h);
        hablar(Actual().Texto);
        return true;
    } catch (...) {
        return false;
    }
}

int PosicionFalloMarcado() {
    return PosicionFallo();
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
