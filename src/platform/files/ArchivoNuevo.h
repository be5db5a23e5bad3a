#pragma once
// A file written whole under a temporary name beside its target, which takes the target's
// name only when it is complete: nobody ever sees it half written, and a failure leaves the
// target as it was and no temporary file behind. A symbolic link is followed (the file it
// names is replaced, the link stays). A target that exists and cannot be replaced by a
// file, such as a device, is written in place.
//
// The first failure is kept with the system's error number; every later call then fails.
// One thread at a time may use the object.
#include "platform/files/ErrorArchivo.h"

#include <QByteArray>
#include <QString>

namespace platform {

class ArchivoNuevo {
public:
    explicit ArchivoNuevo(const QString& destino);
    ~ArchivoNuevo();   // throws away whatever did not take the target's name
    ArchivoNuevo(const ArchivoNuevo&) = delete;
    ArchivoNuevo& operator=(const ArchivoNuevo&) = delete;

    // Creates the temporary file (with the target's permissions when it exists).
    bool Abrir();
    bool Escribir(const char* datos, qint64 cantidad);
    bool Escribir(const QByteArray& datos) { return Escribir(datos.constData(), datos.size()); }
    bool Posicionar(qint64 posicion);
    // Starts handing what is written so far to the disk, without waiting for it, so that
    // Completar has little left to do.
    void Adelantar();
    // Brings everything to the disk and closes the file, still under its temporary name.
    bool Completar();
    // Gives the completed file the target's name.
    bool Colocar();
    bool Confirmar() { return Completar() && Colocar(); }
    // Closes and removes the temporary file; the target stays as it was.
    void Descartar();

    bool Abierto() const { return fd_ >= 0; }
    // The first failure: the system's error number (0 while there is none) and an English
    // message naming the file and the system's reason.
    int Codigo() const { return codigo_; }
    QString Mensaje() const { return mensaje_; }
    EErrorArchivo Error() const { return EErrorArchivo(mensaje_, codigo_); }

private:
    bool Fallar(const QString& que, int codigo);
    bool FallarEscritura(int codigo);
    void Cerrar();

    const QString destino_;
    QByteArray ruta_;       // the file that is replaced (the link's target for a link)
    QByteArray temporal_;   // empty when writing in place or once placed
    int fd_ = -1;
    bool completo_ = false;
    int codigo_ = 0;
    QString mensaje_;
};

}  // namespace platform
