#pragma once
// Reads the speech markup of the Windows speech API: <volume level>, <rate absspeed|speed>,
// <pitch absmiddle|middle>, <silence msec>, <spell>, <context id>, any other tag (kept for
// nesting, otherwise ignored), comments, entities and character references. Text outside
// the tags is spoken. Markup that is not well formed raises vcl::Exception.
#include "platform/speech/TextoHablado.h"

namespace platform::speech {

// True when the speech API would read the string as markup: it begins with "<" (after
// white space).
bool PareceMarcado(const QString& fuente);

// Reads fuente as markup (or, with esMarcado false, as plain text) starting from the
// prosody base.
TextoHablado AnalizarMarcado(const QString& fuente, bool esMarcado, const Prosodia& base = {});

}  // namespace platform::speech
