#pragma once
// The rating record Config.kvz: the stars the user sent for each program version, in section
// "Default" of an INI file in the folder "KVZ" of the per-user application-data folder. The
// program never seeds it; the first write creates it as 8-bit text.
#include "app/QeFunciones.h"

#include <QString>

// CarpetaEspecial("AppData") + "KVZ/".
QString CarpetaRegistroValoracion();
// CarpetaRegistroValoracion() + "Config.kvz".
QString ArchivoRegistroValoracion();
// The key of a version: the fixed prefix followed by the version text.
QString ClaveRegistroValoracion(const QString& version);

// The value recorded for the version; 0 when the file, the key or a whole number is missing.
// The folder is created when missing.
int LeerRegistroValoracion(const QString& version = VersionPrograma);

// Records the value under the version's key, creating the folder and the file when missing.
// False with a reason in `error` when it cannot be written.
bool GuardarRegistroValoracion(int valor, QString* error = nullptr, const QString& version = VersionPrograma);
