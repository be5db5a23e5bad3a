#pragma once
// A file that could not be written, with the system's error number, and the few kinds of
// reason the program puts into words of its own (the system's description is English).
#include "platform/vcl/Excepciones.h"

namespace platform {

enum class tMotivoFallo {
    Ninguno,          // no system error behind the failure (a refused format, bad markup...)
    PermisoDenegado,  // EACCES, EPERM
    DiscoLleno,       // ENOSPC, EDQUOT
    SoloLectura,      // EROFS
    Otro,             // any other system error
};

tMotivoFallo MotivoDeError(int codigo);
// The error number's symbolic name ("EIO"); empty for 0.
QString NombreError(int codigo);
// The system's description of the error number (English).
QString DescripcionError(int codigo);

// Raised with the system's error number (0 when the failure has none); the message, in
// English, names the file and the system's reason.
class EErrorArchivo : public vcl::EFileError {
public:
    EErrorArchivo(const QString& mensaje, int codigo) : vcl::EFileError(mensaje), codigo_(codigo) {}
    int Codigo() const { return codigo_; }
    tMotivoFallo Motivo() const { return MotivoDeError(codigo_); }

private:
    int codigo_;
};

}  // namespace platform
