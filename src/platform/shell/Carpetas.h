#pragma once
// Where the program's data folders lie on this system.
#include <QString>

namespace platform {

// Per-user settings folder: $PARLOMIR_APPDATA, else $XDG_CONFIG_HOME, else ~/.config.
QString CarpetaDatosUsuario();
// Folder for the user copies of the replacement lists: $PARLOMIR_COMMON_APPDATA, else
// $XDG_DATA_HOME, else ~/.local/share. Linux has no folder every user may write.
QString CarpetaDatosComunes();
// Installed data of a program living in `carpetaPrograma` (ending in "/"): $PARLOMIR_ARC when set,
// else ARC/ beside bin/ as in the build tree, else share/parlomir/ARC/ of the installed layout.
// Always ends in "/".
QString CarpetaARCPrograma(const QString& carpetaPrograma);
// Creates a folder with its missing parents; true when it exists afterwards.
bool ForzarDirectorios(const QString& ruta);

}  // namespace platform
