/*
 * Loads language lines from raw bytes the way start-up does. It checks how TextoIdioma finds keys,
 * and how byte order marks and encodings are handled. The global pointer must refer to a list that
 * outlives each call, hence the static list in the helper, and each test clears the pointer at the
 * end.
 */
#include "app/QeFunciones.h"
#include "platform/text/TextoArchivo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Loads language-file lines the way start-up does, from the given bytes.
void CargarLineas(const QByteArray& bytes) {
    static QStringList lineas;
    lineas = platform::DividirLineas(platform::DecodificarTexto(bytes));
    TextosIdioma = &lineas;
}

}  // namespace

// Keys match regardless of case, and the first line for a key wins even with an empty value. A
// line splits at its first equals sign and neither side is trimmed, so Import does not find "
// Import". ^ becomes CR LF, [spc] in any case becomes twelve spaces, and lines end in CR LF, LF or
// a lone CR. A section line is not a key.
TEST(TextoIdioma, LookupRules) {
    CargarLineas(
        "[Main]\r\n"
        "Speech=A\r\n"
        "speech=B\r\n"
        "; remark without the sign\r\n"
        "\r\n"
        "New=\r\n"
        "New=later\r\n"
        "AboutVersion=Version = 1\r\n"
        " Import=blank before\r\n"
        "Export =blank after\r\n"
        "Lines=A^B^^C\n"
        "Spaces=x[spc]y[SPC]z\r"
        "Padded=  keep  \r\n");
    struct Caso {
        const char* clave;
        QString texto;
    } casos[] = {
        {"Speech", QStringLiteral("A")},
        {"SPEECH", QStringLiteral("A")},
        {"New", QString()},
        {"AboutVersion", QStringLiteral("Version = 1")},
        {"Import", QString()},
        {"Export", QString()},
        {"Export ", QStringLiteral("blank after")},
        {"Lines", QStringLiteral("A\r\nB\r\n\r\nC")},
        {"Spaces", QStringLiteral("x") + QString(12, u' ') + QStringLiteral("y") + QString(12, u' ') + QStringLiteral("z")},
        {"Padded", QStringLiteral("  keep  ")},
        {"Missing", QString()},
        {"Main", QString()},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoIdioma(QString::fromUtf8(c.clave)), c.texto) << c.clave;
    TextosIdioma = nullptr;
    // With no lines loaded, every lookup gives an empty string.
    EXPECT_EQ(TextoIdioma(QStringLiteral("Speech")), QString());
}

TEST(TextoIdioma, ByteOrderMarksAreNotPartOfTheFirstKey) {
    const QString texto = QStringLiteral("Speech=Hablar ñ\r\nNew=Nuevo\r\n");
    QByteArray utf16le("\xFF\xFE", 2), utf16be("\xFE\xFF", 2);
    // Every character here lies in the Basic Multilingual Plane, so one code unit per character
    // builds both UTF-16 variants by hand.
    for (QChar c : texto) {
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const QByteArray variantes[] = {QByteArray("\xEF\xBB\xBF") + texto.toUtf8(), utf16le, utf16be, texto.toUtf8(),
                                    texto.toLatin1()};
    for (const QByteArray& bytes : variantes) {
        CargarLineas(bytes);
        EXPECT_EQ(TextoIdioma(QStringLiteral("Speech")), QStringLiteral("Hablar ñ")) << bytes.toHex().left(8).constData();
        EXPECT_EQ(TextoIdioma(QStringLiteral("New")), QStringLiteral("Nuevo"));
    }
    TextosIdioma = nullptr;
}

TEST(TextoIdioma, PlaceholdersAreReplacedIgnoringCase) {
    // The placeholder is matched regardless of case, and every occurrence is replaced.
    EXPECT_EQ(ReemplazarMarcador(QStringLiteral("From [ver1] to [VER1]."), QStringLiteral("[VER1]"), QStringLiteral("1.2")),
              QStringLiteral("From 1.2 to 1.2."));
}

TEST(LeerLineas, AMissingFileRaises) {
    QTemporaryDir dir;
    EXPECT_ANY_THROW(platform::LeerLineas(dir.filePath(QStringLiteral("LgXX.ini"))));
}
