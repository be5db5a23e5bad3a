#pragma once
// The folder in which this user's copies of the program meet: a folder nobody else can enter,
// so that no other user can take the names the program uses there.
#include <QString>

namespace platform {

// $XDG_RUNTIME_DIR when it is a private folder of ours; else "parlomir-<uid>" in the temporary
// folder, made with mode 0700 when missing. Empty when neither can be trusted; `motivo` then
// says why (for the log).
QString CarpetaPrivadaUsuario(QString* motivo = nullptr);

// True when `ruta` is a real folder (no symbolic link) that belongs to this user and that only
// this user may enter (mode 0700). Otherwise `motivo` says what is wrong.
bool EsCarpetaPrivada(const QString& ruta, QString* motivo = nullptr);

}  // namespace platform
