#include "platform/shell/MutexPrograma.h"

#include "platform/shell/CarpetaPrivada.h"

#include <QDir>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

void CrearMutexPrograma(const QString& nombre) {
    // Only in a folder nobody else can enter: a name in a shared folder could be a link
    // planted by someone else.
    const QString carpeta = CarpetaPrivadaUsuario();
    if (carpeta.isEmpty()) return;
    const QByteArray ruta = QFile::encodeName(QDir(carpeta).filePath(nombre + QStringLiteral(".lock")));
    // The descriptor stays open until the process ends; a failure is of no consequence.
    const int fd = ::open(ruta.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    (void)fd;
}

}  // namespace platform
