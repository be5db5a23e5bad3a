#pragma once
// The running speech: what Speak hands to the engine and what the engine's events do with it.
// The main window's handlers call these; the widgets stay theirs.
#include "speech/HablaTexto.h"

#include <functional>

// Steps 5 to 7 of Speak, under one guard that catches every exception: builds the markup from
// the memo's text and selection and the three control values, records the running speech
// (InicioLectura, LongitudEtiquetas and the positions the word events need) and calls
// `hablar` (the engine's asynchronous Speak, flags 1) with the string. False when the text is
// broken speech markup (then `hablar` is not called), or building the string or `hablar`
// raised; nothing escapes this call.
bool HablarTexto(const QString& textoMemo, int selStart, int selLength, double volumen, double velocidad,
                 double tono, const std::function<void(const QString&)>& hablar);

// After a HablarTexto that failed because the text is broken speech markup: the memo position
// of the first fault; otherwise -1.
int PosicionFalloMarcado();

// The running speech as HablarTexto recorded it.
const tTextoHabla& HablaEnCurso();

// The memo selection for a word event of the running speech.
tSeleccionMemo PalabraHablada(int characterPosition, int length);

// The selection Speak saved (InicioSeleccion, LongitudSeleccion), which end of stream puts back.
tSeleccionMemo SeleccionGuardada();
