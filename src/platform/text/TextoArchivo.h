#pragma once
// Reading text files the way the program's string lists do: a byte-order mark decides
// UTF-8, UTF-16LE or UTF-16BE; without a mark the bytes are UTF-8 when they are valid
// UTF-8, else Windows-1252 (our stand-in for the system code page).
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace platform {

QString DecodificarTexto(const QByteArray& bytes);

// Cuts a text into lines at CR LF, a lone CR or a lone LF; nothing is trimmed.
// A final line break does not start an empty last line.
QStringList DividirLineas(const QString& texto);

// The text of a file; raises vcl::EFileError when it cannot be read.
QString LeerTexto(const QString& ruta);

// The lines of a file (LeerTexto + DividirLineas).
QStringList LeerLineas(const QString& ruta);

// The text as UTF-16LE bytes behind the FF FE mark.
QByteArray CodificarUtf16(const QString& texto);

// Writes the text as UTF-16LE with the FF FE mark; raises vcl::EFileError on failure.
// The file is written to a temporary name and renamed, so a failure never leaves it half written.
void EscribirTextoUtf16(const QString& ruta, const QString& texto);

}  // namespace platform
