#include "platform/files/ArchivoNuevo.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A target of these kinds is written in place: a file put in its stead would take the
// place of the device or pipe itself.
bool SeEscribeEnSuSitio(mode_t modo) {
    return S_ISCHR(modo) || S_ISBLK(modo) || S_ISFIFO(modo) || S_ISSOCK(modo);
}

}  // namespace

ArchivoNuevo::ArchivoNuevo(const QString& destino) : destino_(destino), ruta_(QFile::encodeName(destino)) {}

ArchivoNuevo::~ArchivoNuevo() {
    Descartar();
}

bool ArchivoNuevo::Fallar(const QString& que, int codigo) {
    if (mensaje_.isEmpty()) {
        codigo_ = codigo;
        mensaje_ = QStringLiteral("The file %1 %2: %3")
                       .arg(QDir::toNativeSeparators(destino_), que, DescripcionError(codigo));
    }
    return false;
}

bool ArchivoNuevo::FallarEscritura(int codigo) {
    return Fallar(QStringLiteral("cannot be written"), codigo);
}

bool ArchivoNuevo::Abrir() {
    if (fd_ >= 0 || !mensaje_.isEmpty()) return Fallar(QStringLiteral("is already open"), EBUSY);
    struct stat info {};
    if (lstat(ruta_.constData(), &info) == 0 && S_ISLNK(info.st_mode)) {
        // The file the link names is replaced; a dangling link is replaced itself.
        if (char* real = realpath(ruta_.constData(), nullptr)) {
            ruta_ = real;
            std::free(real);
        }
    }
    const bool existe = stat(ruta_.constData(), &info) == 0;
    if (existe && SeEscribeEnSuSitio(info.st_mode)) {
        // O_NONBLOCK: a pipe nobody reads fails at once instead of waiting for ever.
        fd_ = open(ruta_.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (fd_ < 0) return Fallar(QStringLiteral("cannot be opened"), errno);
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        return true;
    }
    // A new file gets the usual permissions (the process's umask applies); one that replaces
    // a file keeps that file's permissions.
    const mode_t modo = existe && S_ISREG(info.st_mode) ? (info.st_mode & 07777) : 0666;
    for (int intento = 0; intento < 100; ++intento) {
        const QByteArray nombre =
            ruta_ + '.' + QByteArray::number(QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFull, 36);
        fd_ = open(nombre.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, existe ? 0600 : modo);
        if (fd_ >= 0) {
            temporal_ = nombre;
            if (existe && fchmod(fd_, modo) != 0) {
                const int e = errno;
                Descartar();
                return Fallar(QStringLiteral("cannot be created"), e);
            }
            return true;
        }
        if (errno != EEXIST) return Fallar(QStringLiteral("cannot be created"), errno);
    }
    return Fallar(QStringLiteral("cannot be created"), EEXIST);
}

bool ArchivoNuevo::Escribir(const char* datos, qint64 cantidad) {
    if (fd_ < 0 || !mensaje_.isEmpty()) return FallarEscritura(EBADF);
    while (cantidad > 0) {
        const ssize_t n = write(fd_, datos, static_cast<size_t>(std::min<qint64>(cantidad, SSIZE_MAX)));
        if (n < 0) {
            if (errno == EINTR) continue;
            return FallarEscritura(errno);
        }
        datos += n;
        cantidad -= n;
    }
    return true;
}

bool ArchivoNuevo::Posicionar(qint64 posicion) {
    if (fd_ < 0 || !mensaje_.isEmpty()) return FallarEscritura(EBADF);
    if (lseek(fd_, posicion, SEEK_SET) != posicion) return FallarEscritura(errno);
    return true;
}

void ArchivoNuevo::Adelantar() {
    if (fd_ >= 0 && !temporal_.isEmpty()) sync_file_range(fd_, 0, 0, SYNC_FILE_RANGE_WRITE);
}

bool ArchivoNuevo::Completar() {
    if (fd_ < 0 || !mensaje_.isEmpty()) return FallarEscritura(EBADF);
    // A file system that reserves space late reports a full disk here, not at write.
    if (!temporal_.isEmpty() && fsync(fd_) != 0) return FallarEscritura(errno);
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0 && errno != EINTR) return FallarEscritura(errno);
    completo_ = true;
    return true;
}

bool ArchivoNuevo::Colocar() {
    if (!completo_ || !mensaje_.isEmpty()) return Fallar(QStringLiteral("is not complete"), EBADF);
    if (temporal_.isEmpty()) return true;   // written in place, or already placed
    if (rename(temporal_.constData(), ruta_.constData()) != 0)
        return Fallar(QStringLiteral("cannot be replaced"), errno);
    temporal_.clear();
    return true;
}

void ArchivoNuevo::Cerrar() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

void ArchivoNuevo::Descartar() {
    Cerrar();
    if (!temporal_.isEmpty()) unlink(temporal_.constData());
    temporal_.clear();
    completo_ = false;
}

}  // namespace platform
