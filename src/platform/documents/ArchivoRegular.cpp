#include "platform/documents/ArchivoRegular.h"

#include "platform/vcl/Excepciones.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

[[noreturn]] void Fallo(const QString& ruta, const QString& motivo) {
    throw vcl::EFileError(QStringLiteral("Cannot read file \"%1\". %2").arg(ruta, motivo));
}

QString Sistema(int codigo) { return QString::fromLocal8Bit(std::strerror(codigo)); }

// Why a file of this kind and size is refused; empty when it may be read.
QString Rechazo(const struct stat& datos, qint64 limite) {
    if (S_ISDIR(datos.st_mode)) return QStringLiteral("It is a folder.");
    if (!S_ISREG(datos.st_mode)) return QStringLiteral("It is not a regular file (a device, a pipe or a socket).");
    if (datos.st_size > limite) return QStringLiteral("It is larger than %1 bytes.").arg(limite);
    return QString();
}

// Closes the descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

QByteArray LeerArchivoRegular(const QString& ruta, qint64 limite) {
    const QByteArray nombre = QFile::encodeName(ruta);
    // The kind is looked at before opening: opening a FIFO for reading may wait for a writer,
    // and opening some devices has effects of its own.
    struct stat datos {};
    if (::stat(nombre.constData(), &datos) != 0) Fallo(ruta, Sistema(errno));
    if (const QString motivo = Rechazo(datos, limite); !motivo.isEmpty()) Fallo(ruta, motivo);

    // The name may have been replaced in between: open without blocking and look again at
    // what was opened.
    const Descriptor archivo{::open(nombre.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (archivo.fd < 0) Fallo(ruta, Sistema(errno));
    if (::fstat(archivo.fd, &datos) != 0) Fallo(ruta, Sistema(errno));
    if (const QString motivo = Rechazo(datos, limite); !motivo.isEmpty()) Fallo(ruta, motivo);

    QByteArray bytes;
    bytes.resize(qsizetype(datos.st_size));
    qint64 leidos = 0;
    for (;;) {
        // One byte more than the ceiling shows a file that grew past it.
        if (leidos == bytes.size()) {
            if (leidos > limite) Fallo(ruta, QStringLiteral("It is larger than %1 bytes.").arg(limite));
            bytes.resize(qsizetype(std::min(limite + 1, std::max<qint64>(leidos * 2, leidos + 64 * 1024))));
        }
        const ssize_t n = ::read(archivo.fd, bytes.data() + leidos, size_t(bytes.size() - leidos));
        if (n < 0) {
            if (errno == EINTR) continue;
            Fallo(ruta, Sistema(errno));
        }
        if (n == 0) break;
        leidos += n;
    }
    if (leidos > limite) Fallo(ruta, QStringLiteral("It is larger than %1 bytes.").arg(limite));
    bytes.truncate(qsizetype(leidos));
    return bytes;
}

}  // namespace platform
