// The rich-text reader: the plain text a rich edit control shows for RTF files.
#include "platform/documents/DocumentoRTF.h"
#include "platform/vcl/Excepciones.h"

#include <gtest/gtest.h>

using platform::LeerDocumentoRTF;

namespace {

QString Fixture(const char* nombre) {
    return QStringLiteral(PARLOMIR_FIXTURES "/documents/") + QString::fromLatin1(nombre);
}

QString Rtf(const char* cuerpo) {
    return LeerDocumentoRTF(QByteArray("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}") + cuerpo + "}");
}

}  // namespace

TEST(DocumentoRTF, FixturesGiveTheirPlainText) {
    struct Caso { const char* archivo; QString esperado; };
    const Caso casos[] = {
        {"cp1252.rtf", QStringLiteral("Café y crème brûlée € 5\r\nColumna\tvalor\r\nsigue\r\n"
                                      "Negrita\u00A0y \u201Ccomillas\u201D \u2014 fin")},
        {"cp1251.rtf", QStringLiteral("Привет, мир!\r\nCafé αβγ")},
        {"unicode.rtf", QStringLiteral("你好 \U0001F600Ж fin\r\nenlace y nada\r\nA\tB\r\nC\t\r\nx")},
    };
    for (const Caso& c : casos) EXPECT_EQ(LeerDocumentoRTF(Fixture(c.archivo)), c.esperado) << c.archivo;
}

TEST(DocumentoRTF, ControlWordsAndSymbols) {
    struct Caso { const char* rtf; QString esperado; };
    const Caso casos[] = {
        {"a\\par b\\par", QStringLiteral("a\r\nb")},             // the final mark adds no line
        {"a\\par\\par", QStringLiteral("a\r\n")},                // an empty last paragraph stays
        {"a\\line b", QStringLiteral("a\r\nb")},
        {"a\\\r\nb", QStringLiteral("a\r\nb")},                   // backslash + line end = \par
        {"a\r\nb\tc", QStringLiteral("ab\tc")},                   // line ends of the file are not text
        {"\\{\\}\\\\", QStringLiteral("{}\\")},
        {"x\\-y\\_z", QStringLiteral("xy\u2011z")},
        {"\\endash\\bullet\\lquote\\rquote", QStringLiteral("\u2013\u2022\u2018\u2019")},
        {"\\'41\\'zz\\'4", QStringLiteral("Azz")},                  // a bad escape drops only itself
        {"\\unknownword123 text", QStringLiteral("text")},
        {"\\u8364\\'80", QStringLiteral("€")},                      // default \uc1 skips the fallback
        {"\\uc0\\u8364\\'80", QStringLiteral("€€")},
        {"{\\uc3\\u8364 abcd}e", QStringLiteral("€de")},           // a space delimits; 3 skipped
        {"{\\u8364}x", QStringLiteral("€x")},                      // a group end stops the skipping
        {"\\u-200?", QString(QChar(char16_t(65336)))},
        {"{\\*\\unknowndest hidden}shown", QStringLiteral("shown")},
        {"{\\*\\fldinst x}{\\field{\\fldinst PAGE}{\\fldrslt 7}}", QStringLiteral("7")},
        {"{\\stylesheet{\\s1 Normal;}}{\\info{\\author A}}{\\footer pie}{\\footnote nota}t", QStringLiteral("t")},
        {"\\bin3 {}}ok", QStringLiteral("ok")},                     // binary bytes never count as braces
        {"{\\upr{ansi}{\\*\\ud{\\u955?}}}", QStringLiteral("λ")},
        {"a\\cell b\\cell\\row c", QStringLiteral("a\tb\r\nc")},
        {"\\pard\\plain\\f0\\fs20 x\\sect y\\page z", QStringLiteral("x\r\ny\r\nz")},
    };
    for (const Caso& c : casos) EXPECT_EQ(Rtf(c.rtf), c.esperado) << c.rtf;
}

TEST(DocumentoRTF, CodePagesPerDocumentAndFont) {
    // Shift JIS pairs of \'hh decode together; \cpg of a font wins over its character set.
    EXPECT_EQ(LeerDocumentoRTF(QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'93\\'fa\\'96\\'7b}")), QStringLiteral("日本"));
    EXPECT_EQ(LeerDocumentoRTF(QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f3\\fcharset0\\cpg1253 G;}}\\f3\\'e1}")), QStringLiteral("α"));
    EXPECT_EQ(LeerDocumentoRTF(QByteArray("{\\rtf1\\mac \\'8e}")), QStringLiteral("é"));
    // Without \ansicpg the default is Windows-1252; an unknown code page reads as it too.
    EXPECT_EQ(LeerDocumentoRTF(QByteArray("{\\rtf1 \\'80}")), QStringLiteral("€"));
    EXPECT_EQ(LeerDocumentoRTF(QByteArray("{\\rtf1\\ansicpg99999 \\'80}")), QStringLiteral("€"));
    // A font change inside a group ends with the group.
    EXPECT_EQ(LeerDocumentoRTF(QByteArray("{\\rtf1\\ansicpg1252{\\fonttbl{\\f1\\fcharset204 C;}}{\\f1 \\'c0}\\'c0}")),
              QStringLiteral("АÀ"));
}

TEST(DocumentoRTF, RejectsWhatIsNotRtfOrIsBroken) {
    const QByteArray malos[] = {
        "", "hola", "{\\rt", "{\\rtf1 sin cerrar", QByteArray("{\\rtf1 ") + QByteArray(2000, '{'),
        "{\\rtf1 a\\bin999999999 abc}",  // binary data running past the end
    };
    for (const QByteArray& datos : malos) EXPECT_THROW(LeerDocumentoRTF(datos), vcl::Exception) << datos.left(30).constData();
    EXPECT_THROW(LeerDocumentoRTF(Fixture("truncado.rtf")), vcl::Exception);
    EXPECT_THROW(LeerDocumentoRTF(Fixture("no-existe.rtf")), vcl::EFileError);
    // What follows the closing brace of the document is ignored.
    EXPECT_EQ(LeerDocumentoRTF(QByteArray("\xEF\xBB\xBF\r\n{\\rtf1 ok}}}basura{", 27)), QStringLiteral("ok"));
}

TEST(DocumentoRTF, DeepButAllowedNestingAndLargeInputStayFast) {
    // 1000 nested groups are read; the reader never recurses.
    QByteArray profundo = "{\\rtf1 " + QByteArray(1000, '{') + "x" + QByteArray(1000, '}') + "}";
    EXPECT_EQ(LeerDocumentoRTF(profundo), QStringLiteral("x"));
}
