#pragma once
// Reading a document's bytes safely: only a regular file (after following links) is read, it
// is opened without ever blocking (a FIFO or a device under a document's name must not hang
// the import), and no more than a ceiling that a real document never reaches is read.
#include <QByteArray>
#include <QString>

namespace platform {

// Larger than any document a person reads aloud; a file past it is refused, not read.
inline constexpr qint64 kTamanoMaximoDocumento = 256LL * 1024 * 1024;

// The whole content of the regular file at `ruta`. Raises vcl::EFileError when the path does
// not name a regular file (a folder, a FIFO, a device, a socket), when it cannot be opened or
// read, or when it holds more than `limite` bytes (also when it grows past it while read).
QByteArray LeerArchivoRegular(const QString& ruta, qint64 limite = kTamanoMaximoDocumento);

}  // namespace platform
