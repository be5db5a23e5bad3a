#pragma once
// A folder this thread may read but not write into, for as long as the object lives. The
// folder loses its write bits; a test run as root (which permissions do not stop) also
// takes the file-system identity of an ordinary user for the calling thread, which drops
// the capability that overrides permissions until it is given back.
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prueba {

class SinEscritura {
public:
    explicit SinEscritura(const QString& carpeta) : carpeta_(QFile::encodeName(carpeta)) {
        struct stat info {};
        stat(carpeta_.constData(), &info);
        modo_ = info.st_mode & 07777;
        chmod(carpeta_.constData(), 0555);
        if (geteuid() == 0) {
            setfsuid(65534);
            cambiado_ = true;
        }
    }
    ~SinEscritura() {
        if (cambiado_) setfsuid(0);
        chmod(carpeta_.constData(), modo_);
    }
    SinEscritura(const SinEscritura&) = delete;
    SinEscritura& operator=(const SinEscritura&) = delete;

    // Whether the folder really refuses a new file now.
    bool Vigente() const {
        const QByteArray prueba = carpeta_ + "/.prueba-escritura";
        const int fd = open(prueba.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0) return true;
        close(fd);
        unlink(prueba.constData());
        return false;
    }

private:
    QByteArray carpeta_;
    mode_t modo_ = 0755;
    bool cambiado_ = false;
};

}  // namespace prueba
