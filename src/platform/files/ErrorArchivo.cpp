/*
 * Maps system error numbers to the program's few kinds of failure, to their symbolic names and to
 * their English descriptions. An unknown number falls back to the number itself or to "Unknown
 * error N".
 */
#include "platform/files/ErrorArchivo.h"

#include <cerrno>
#include <cstring>

namespace platform {

tMotivoFallo MotivoDeError(int codigo) {
    switch (codigo) {
    case 0:
        return tMotivoFallo::Ninguno;
    case EACCES:
    case EPERM:
        return tMotivoFallo::PermisoDenegado;
    case ENOSPC:
    case EDQUOT:
        return tMotivoFallo::DiscoLleno;
    case EROFS:
        return tMotivoFallo::SoloLectura;
    default:
        return tMotivoFallo::Otro;
    }
}

QString NombreError(int codigo) {
    if (codigo == 0) return {};
    // strerrorname_np gives null for a number the C library does not name, so 9999 yields "9999".
    const char* nombre = strerrorname_np(codigo);
    return nombre ? QString::fromLatin1(nombre) : QString::number(codigo);
}

QString DescripcionError(int codigo) {
    // strerrordesc_np ignores the locale: the text is always the English one.
    const char* texto = strerrordesc_np(codigo);
    return texto ? QString::fromUtf8(texto) : QStringLiteral("Unknown error %1").arg(codigo);
}

}  // namespace platform
