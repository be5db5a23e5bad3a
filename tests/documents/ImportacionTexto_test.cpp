// The plain-text way of importing: the byte-order mark decides the encoding; without one
// the bytes are UTF-8 when valid, else Windows-1252.
#include "platform/text/TextoArchivo.h"
#include "platform/vcl/Excepciones.h"

#include <gtest/gtest.h>

namespace {

QString Fixture(const char* nombre) {
    return QStringLiteral(PARLOMIR_FIXTURES "/documents/") + QString::fromLatin1(nombre);
}

}  // namespace

TEST(ImportacionTexto, EveryEncodingGivesTheSameText) {
    const QString esperado = QStringLiteral("Línea uno con acentos: áéíóú ñ €\r\nLínea dos\r\n");
    for (const char* archivo : {"utf8_bom.txt", "utf16le.txt", "utf16be.txt", "sin_marca_utf8.txt", "sin_marca_1252.txt"})
        EXPECT_EQ(platform::LeerTexto(Fixture(archivo)), esperado) << archivo;
}

TEST(ImportacionTexto, OddInputs) {
    struct Caso { QByteArray bytes; QString esperado; };
    const Caso casos[] = {
        {QByteArray(), QString()},
        {"\xEF\xBB\xBF", QString()},
        {QByteArray("\xFF\xFE" "a\0b", 5), QStringLiteral("a")},  // an odd last byte of UTF-16 is dropped
        {QByteArray("\xFE\xFF\xD8\x3D\xDE\x00", 6), QStringLiteral("\U0001F600")},
        {"\x81\x8D\x8F", QStringLiteral("\u0081\u008D\u008F")},  // undefined in 1252: kept as is
        {QByteArray("a\0b", 3), QString(QLatin1String("a\0b", 3))},
    };
    for (const Caso& c : casos) EXPECT_EQ(platform::DecodificarTexto(c.bytes), c.esperado) << c.bytes.toHex().constData();
    EXPECT_THROW(platform::LeerTexto(Fixture("no-existe.txt")), vcl::EFileError);
}
