#pragma once
// The private profile folders LibreOffice runs with: one new folder in the temporary folder
// for each conversion, named after the program and the process that made it, so that folders
// left behind by a process that died can be told apart and removed later.
#include <QString>

#include <memory>

class QTemporaryDir;

namespace platform {

// A new profile folder of this process, removed with the object; null when none can be made.
std::unique_ptr<QTemporaryDir> NuevoPerfilLibreOffice();

// Removes the profile folders left behind by processes that have died: only folders of ours
// by name, owned by this user, whose process is gone and that no live process names on its
// command line (an office still running on it).
void BorrarPerfilesAbandonados();

}  // namespace platform
