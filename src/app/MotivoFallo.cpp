/*
 * Turns a system error number or a file exception into the reason text in the interface language.
 */
#include "app/MotivoFallo.h"

#include "app/QeFunciones.h"

QString TextoMotivo(int codigo) {
    switch (platform::MotivoDeError(codigo)) {
    case platform::tMotivoFallo::Ninguno:
        return {};
    case platform::tMotivoFallo::PermisoDenegado:
        return TextoIdioma(QStringLiteral("ErrorAccessDenied"));
    case platform::tMotivoFallo::DiscoLleno:
        return TextoIdioma(QStringLiteral("ErrorDiskFull"));
    case platform::tMotivoFallo::SoloLectura:
        return TextoIdioma(QStringLiteral("ErrorReadOnly"));
    case platform::tMotivoFallo::Otro:
        // Every other reason falls through to the generic text, which names the error.
        break;
    }
    return ReemplazarMarcador(TextoIdioma(QStringLiteral("ErrorOther")), QStringLiteral("[CODE]"),
                              platform::NombreError(codigo));
}

QString TextoMotivo(const vcl::Exception& e) {
    // Exceptions of any other type carry no error number, so they give an empty reason.
    const auto* archivo = dynamic_cast<const platform::EErrorArchivo*>(&e);
    return archivo ? TextoMotivo(archivo->Codigo()) : QString();
}
