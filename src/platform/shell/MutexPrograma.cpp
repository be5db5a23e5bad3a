#include "platform/shell/MutexPrograma.h"

#include <QDir>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

void CrearMutexPrograma(const QString& nombre) {
    QString carpeta = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (carpeta.isEmpty()) carpeta = QDir::tempPath();
    const QByteArray ruta = QDir(carpeta).filePath(nombre + QStringLiteral(".lock")).toLocal8Bit();
    // The descriptor stays open until the process ends; a failure is of no consequence.
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
    (void)fd;
}

}  // namespace platform
