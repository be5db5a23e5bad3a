#pragma once
// The Windows language identifier of an espeak-ng language code ("es" -> 0x0c0a,
// "en-us" -> 0x0409); 0 when the language has none.
#include <QString>

namespace platform::speech {

int IdentificadorDeIdioma(const QString& codigoEspeak);

}  // namespace platform::speech
