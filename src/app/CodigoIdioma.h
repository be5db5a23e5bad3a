#pragma once
// The two-letter code of a voice's language, from the language identifier the speech
// engine gives for it.
#include <QString>

// `identificador`: four hexadecimal digits of a system language identifier ("0c0a").
// Compared after lower-casing the letters A to Z; an identifier outside the table, or any
// text that is not exactly one identifier, gives "EN".
QString CodigoIdioma(const QString& identificador);
