/*
 * Creates the program's named mutex, which marks an instance as running.
 */
#include "app/DobleEjecucion.h"

#include "platform/shell/MutexPrograma.h"

void InicializarDobleEjecucion() {
    platform::CrearMutexPrograma(QStringLiteral("ParlomirProgramMutex"));
}
