#pragma once
// Where the program's data folders lie on this system.
#include <QString>

namespace platform {

// Per-user settings folder: $PARLOMIR_APPDATA, else $XDG_CONFIG_HOME, else ~/.config.
QString CarpetaDatosUsuario();
// Folder for the user copies of the replacement lists: $PARLOMIR_COMMON_APPDATA, else
// $XDG_DATA_HOME, else ~/.local/share. Linux has no folder every user may write.
QString CarpetaDatosComunes();
// Installed data: $PARLOMIR_ARC when set, else empty (the caller derives it from the program folder).
QString CarpetaARCForzada();
// Creates a folder with its missing parents; true when it exists afterwards.
bool ForzarDirectorios(const QString& ruta);

}  // namespace platform
