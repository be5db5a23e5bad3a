#include "platform/files/ReemplazoConjunto.h"

#include "platform/files/ArchivoNuevo.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {

namespace {

// The bytes of a regular file; false with errno set when it cannot be read.
bool LeerBytes(const QByteArray& ruta, QByteArray& bytes) {
    const int fd = open(ruta.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bytes.clear();
    struct stat info {};
    if (fstat(fd, &info) == 0 && info.st_size > 0) bytes.reserve(info.st_size);
    char bloque[65536];
    for (;;) {
        const ssize_t n = read(fd, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int e = errno;
            close(fd);
            errno = e;
            return n == 0;
        }
        bytes.append(bloque, n);
    }
}

// What puts one replaced file back as it was: a completed copy of its old bytes under a
// temporary name, or nothing when there was no file (it is then removed again).
struct tRespaldo {
    QByteArray ruta;
    std::unique_ptr<ArchivoNuevo> copia;
};

}  // namespace

void ReemplazarArchivos(const QList<tContenidoArchivo>& archivos) {
    // 1. Every new file complete under its temporary name; a failure here changes nothing.
    std::vector<std::unique_ptr<ArchivoNuevo>> nuevos;
    for (const tContenidoArchivo& a : archivos) {
        auto nuevo = std::make_unique<ArchivoNuevo>(a.ruta);
        if (!nuevo->Abrir() || !nuevo->Escribir(a.bytes) || !nuevo->Completar()) throw nuevo->Error();
        nuevos.push_back(std::move(nuevo));
    }
    // 2. The old bytes of every file a later one could still fail after.
    std::vector<tRespaldo> respaldos;
    for (qsizetype i = 0; i + 1 < archivos.size(); ++i) {
        tRespaldo r;
        r.ruta = QFile::encodeName(archivos[i].ruta);
        struct stat info {};
        if (stat(r.ruta.constData(), &info) == 0) {
            QByteArray viejos;
            if (!LeerBytes(r.ruta, viejos))
                throw EErrorArchivo(QStringLiteral("The file %1 cannot be read: %2")
                                        .arg(QDir::toNativeSeparators(archivos[i].ruta), DescripcionError(errno)),
                                    errno);
            r.copia = std::make_unique<ArchivoNuevo>(archivos[i].ruta);
            if (!r.copia->Abrir() || !r.copia->Escribir(viejos) || !r.copia->Completar()) throw r.copia->Error();
        }
        respaldos.push_back(std::move(r));
    }
    // 3. Each takes its name; on a failure the ones before it are put back.
    for (size_t i = 0; i < nuevos.size(); ++i) {
        if (nuevos[i]->Colocar()) continue;
        for (size_t j = 0; j < i; ++j) {
            if (respaldos[j].copia)
                respaldos[j].copia->Colocar();
            else
                unlink(respaldos[j].ruta.constData());
        }
        throw nuevos[i]->Error();
    }
}

}  // namespace platform
