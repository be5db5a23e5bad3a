// The reason of a failed file operation in the interface language.
#include "app/MotivoFallo.h"
#include "app/QeFunciones.h"

#include <gtest/gtest.h>

#include <cerrno>

// Access and permission errors share one text, as do a full disk and an exceeded quota. Other
// codes get the generic text with [CODE] replaced by the error's symbolic name, and zero gives an
// empty string.
TEST(MotivoFallo, EachSystemErrorGetsTheTextOfItsKind) {
    QStringList textos{QStringLiteral("ErrorAccessDenied=Permiso denegado."),
                       QStringLiteral("ErrorDiskFull=No queda espacio en el disco."),
                       QStringLiteral("ErrorReadOnly=Solo lectura."),
                       QStringLiteral("ErrorOther=Error del sistema [CODE].")};
    // The global pointer refers to this local list, so it is cleared before the test ends.
    TextosIdioma = &textos;
    const struct {
        int codigo;
        const char* texto;
    } casos[] = {
        {EACCES, "Permiso denegado."},
        {EPERM, "Permiso denegado."},
        {ENOSPC, "No queda espacio en el disco."},
        {EDQUOT, "No queda espacio en el disco."},
        {EROFS, "Solo lectura."},
        {EIO, "Error del sistema EIO."},
        {EISDIR, "Error del sistema EISDIR."},
        {EFBIG, "Error del sistema EFBIG."},
        {0, ""},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoMotivo(c.codigo), QString::fromUtf8(c.texto)) << c.codigo;

    // Only a file error carries a reason; other failures get none.
    EXPECT_EQ(TextoMotivo(platform::EErrorArchivo(QStringLiteral("The file x cannot be written: No space left on device"),
                                                  ENOSPC)),
              QStringLiteral("No queda espacio en el disco."));
    // File errors built without a code, and general exceptions, carry no reason.
    EXPECT_EQ(TextoMotivo(vcl::EFileError(QStringLiteral("Cannot create file"))), QString());
    EXPECT_EQ(TextoMotivo(vcl::Exception(QStringLiteral("No voice is installed."))), QString());
    TextosIdioma = nullptr;
}
