#pragma once
// The user's language as a Windows language identifier, taken from the locale.

class QLocale;

namespace platform {

// The identifier of a locale's language and territory (es_ES -> 0x0c0a, ca_ES -> 0x0403,
// en_US -> 0x0409, ...); 0x0409 for a language the table does not know.
int IdentificadorIdioma(const QLocale& locale);
// The identifier of the user's locale (LC_ALL / LC_MESSAGES / LANG).
int IdentificadorIdiomaUsuario();

}  // namespace platform
