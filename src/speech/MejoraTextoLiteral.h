#pragma once
// Text improvement done the plain way: for each entry, search the whole text with
// BuscarPalabra, rewrite the whole text with ReemplazarEn at every replacement and move the
// selection. Quadratic; it is the reference the fast run is checked and measured against.
#include "speech/MejoraTexto.h"

// acotar: an occurrence lying wholly inside the text the last replacement inserted is not
// taken, as in MejorarTexto. Without it the run never ends for an entry whose replacement
// holds its own original as a whole word after its first character; only pass false for
// lists without such an entry.
tResultadoMejora MejorarTextoLiteral(const QString& texto, int inicioSeleccion, int longitudSeleccion,
                                     const QList<tEntradaLista>& entradas, bool acotar = true);
