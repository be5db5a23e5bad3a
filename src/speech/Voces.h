#pragma once
// The program's side of the voice menu: how a voice is captioned, which voice is chosen
// when the window opens, what the voice button shows and what the chosen voice records.
// The menu itself and the engine's voice tokens belong to the main window.
#include "app/QeFunciones.h"

#include <QString>
#include <QStringList>

// The menu caption of a voice from its engine description: a description holding "Spanish"
// (exactly so capitalised) gets every "Spanish" -> "Español" and "Spain" -> "España"; else one
// holding "Catalan" gets every "Catalan" -> "Català" and "Spain" -> "Espanya" (both of these
// replacements ignore letter case); then every " Desktop" is removed, ignoring letter case.
QString DescripcionMenuVoz(const QString& descripcion);

// The caption of the voice button: the menu caption with every " - " turned into a line break
// (CR LF), so that the name and the language stand on separate lines.
QString TituloBotonVoz(const QString& descripcionMenu);

// The four-digit language identifier from a voice token's "Language" attribute: "0"s put
// before it until it has four characters; a longer value is left as it is.
QString IdentificadorIdiomaVoz(const QString& atributoIdioma);

// The record of a chosen voice: its menu caption and CodigoIdioma of its padded language.
tVozSeleccionada VozElegida(const QString& descripcionMenu, const QString& atributoIdioma);

// The caption the voice menu looks for when it is built: the "Voice" setting when
// "VoiceLast" is on and the setting is not empty, else the menu caption of the engine's
// current voice (its description rewritten by DescripcionMenuVoz).
QString VozBuscada(bool voiceLast, const QString& voiceGuardada, const QString& descripcionVozActual);

// Which menu voice (0-based index into `descripcionesMenu`, i.e. voice token index) is chosen
// when the menu is built: the last caption equal to `buscada` (letter case counting), else the
// first voice; -1 when there is no voice at all.
int VozInicial(const QStringList& descripcionesMenu, const QString& buscada);

// Whether speaking and WAV export can run: only once a voice has been chosen (a chosen voice
// always has a language code). Without one the window refuses them with "SpeechError".
bool HayVozElegida(const tVozSeleccionada& voz);
