/*
 * Checks with lstat that a path is this user's own real folder with mode 0700, and picks the
 * meeting folder: $XDG_RUNTIME_DIR when it passes, else a per-uid folder in the temporary folder,
 * created when missing and checked the same way. Each failure writes its reason into the optional
 * motivo.
 */
#include "platform/shell/CarpetaPrivada.h"

#include <QDir>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

void Motivo(QString* motivo, const QString& texto) {
    if (motivo) *motivo = texto;
}

}  // namespace

bool EsCarpetaPrivada(const QString& ruta, QString* motivo) {
    struct stat datos {};
    // lstat does not follow a link, so a link that points to a good folder is still refused below.
    if (::lstat(QFile::encodeName(ruta).constData(), &datos) != 0) {
        Motivo(motivo, QStringLiteral("%1: %2").arg(ruta, QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    if (S_ISLNK(datos.st_mode)) {
        Motivo(motivo, QStringLiteral("%1 is a symbolic link").arg(ruta));
        return false;
    }
    if (!S_ISDIR(datos.st_mode)) {
        Motivo(motivo, QStringLiteral("%1 is not a folder").arg(ruta));
        return false;
    }
    if (datos.st_uid != ::getuid()) {
        Motivo(motivo, QStringLiteral("%1 belongs to another user").arg(ruta));
        return false;
    }
    // Masking with 07777 keeps the permission and special bits: a folder with mode 040700 gives
    // 0700 and passes, while 0750 or 01700 fail.
    if ((datos.st_mode & 07777) != 0700) {
        Motivo(motivo, QStringLiteral("%1 has mode %2 instead of 700").arg(ruta).arg(datos.st_mode & 07777, 0, 8));
        return false;
    }
    return true;
}

QString CarpetaPrivadaUsuario(QString* motivo) {
    QString motivoEjecucion;
    const QString ejecucion = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!ejecucion.isEmpty() && QDir::isAbsolutePath(ejecucion) && EsCarpetaPrivada(ejecucion, &motivoEjecucion))
        return QDir::cleanPath(ejecucion);

    // A folder of our own in the shared temporary folder. Anyone may have made that name
    // first, so it is used only when it is ours and closed to everyone else.
    const QString propia = QDir(QDir::tempPath()).filePath(QStringLiteral("parlomir-%1").arg(::getuid()));
    // EEXIST is accepted because the folder may be left from an earlier run; the check below then
    // decides whether that existing folder is usable.
    if (::mkdir(QFile::encodeName(propia).constData(), 0700) != 0 && errno != EEXIST) {
        Motivo(motivo, QStringLiteral("%1: %2").arg(propia, QString::fromLocal8Bit(std::strerror(errno))));
        return QString();
    }
    QString motivoPropia;
    if (!EsCarpetaPrivada(propia, &motivoPropia)) {
        // When $XDG_RUNTIME_DIR was checked and failed, its reason comes first, joined to this
        // folder's reason by "; ".
        Motivo(motivo, motivoEjecucion.isEmpty() ? motivoPropia : motivoEjecucion + QStringLiteral("; ") + motivoPropia);
        return QString();
    }
    return propia;
}

}  // namespace platform
