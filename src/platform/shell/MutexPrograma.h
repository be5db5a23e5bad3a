#pragma once
// The program's named mark: a file in the user's private folder kept open for the process's life.
// Nothing waits on it; it only shows that the program runs.
#include <QString>

namespace platform {

void CrearMutexPrograma(const QString& nombre);

}  // namespace platform
