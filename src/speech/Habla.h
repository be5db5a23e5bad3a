#pragma once
// The running speech: what Speak hands to the engine and what the engine's events do with it.
// The main window's handlers call these; the widgets stay theirs.
#include "platform/speech/LecturaHablada.h"
#include "speech/HablaTexto.h"

#include <functional>

// Steps 5 to 7 of Speak, under one guard that catches every exception: records the running
// speech (InicioLectura, LongitudEtiquetas) and calls `hablar` (the engine's asynchronous
// Speak of a prepared text) with the preparation of the markup. The preparation runs later,
// on the engine's worker: it reads the memo's text (shared, not copied here), escapes what
// needs it, notes the positions the word events need, and refuses broken speech markup (the
// engine then reports the refusal and PosicionFalloMarcado tells where the fault is). So the
// caller never waits for a long text. False when `hablar` raised; nothing escapes this call.
bool HablarTexto(const QString& textoMemo, int selStart, int selLength, double volumen, double velocidad,
                 double tono, const std::function<void(platform::speech::PrepararHabla)>& hablar);

// After the running speech was refused as broken speech markup: the memo position of the
// first fault; otherwise -1.
int PosicionFalloMarcado();

// The memo selection for a word event of the running speech.
tSeleccionMemo PalabraHablada(int characterPosition, int length);

// The selection Speak saved (InicioSeleccion, LongitudSeleccion), which end of stream puts back.
tSeleccionMemo SeleccionGuardada();
