/*
 * Checks the text helpers on fixed inputs: field extraction and counting, turning dotted versions
 * into comparable integers, the text complement, language identifiers, boolean text, folders taken
 * from the environment, and creating the configuration file. The configuration test depends on
 * call order. The user folder global must be set, with its trailing slash, before the file is
 * created, and the file must be opened before it is written and closed after.
 */
#include "app/QeFunciones.h"
#include "platform/vcl/Excepciones.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Fields count from 1. Zero and negative numbers give the first field, numbers past the end give
// the last, and an empty field between or after separators gives an empty string.
TEST(ObtenerCampo, FieldsCountFromOneAndClampToTheEnds) {
    struct Caso {
        const char* texto;
        int n;
        const char* esperado;
    } casos[] = {
        {"a;b;c", 2, "b"}, {"a;b;c", 5, "c"}, {"a;b;c", 0, "a"}, {"a;b;c", 1, "a"},
        {"abc", 3, "abc"}, {"abc", -1, "abc"}, {"a;;c", 2, ""},  {"a;b;", 3, ""},
        {";", 2, ""},      {"", 1, ""},        {"a;b", 3, "b"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ObtenerCampo(QString::fromUtf8(c.texto), QStringLiteral(";"), c.n), QString::fromUtf8(c.esperado))
            << c.texto << " field " << c.n;
}

TEST(ContarCampos, CountsSeparatorsPlusOne) {
    // An empty string has no fields, while a string of only separators still has one more field
    // than separators.
    EXPECT_EQ(ContarCampos(QString(), QStringLiteral(";")), 0);
    EXPECT_EQ(ContarCampos(QStringLiteral("abc"), QStringLiteral(";")), 1);
    EXPECT_EQ(ContarCampos(QStringLiteral("a;b;"), QStringLiteral(";")), 3);
    EXPECT_EQ(ContarCampos(QStringLiteral(";;"), QStringLiteral(";")), 3);
}

// Every case fits one rule: pad each field on the right with zeros to three characters, join the
// pieces and read the result as one integer. So 1.12 gives 100 and 120, hence 100120; 1234 keeps
// its four digits, giving 1001234; -1.2 gives -10 and 200, hence -10200. Under this rule 1.5 ranks
// above 1.12.
TEST(VersionANumero, EachFieldIsAThreeDigitFraction) {
    struct Caso {
        const char* version;
        int numero;
    } casos[] = {{"1.2", 100200}, {"1.5", 100500},   {"1.12", 100120},     {"1.10", 100100},
                 {"10.5", 100500}, {"1.2.3", 100200300}, {"1.1234", 1001234}, {"2", 200},
                 {".5", 500},      {"1.", 100000},    {"-1.2", -10200}};
    for (const auto& c : casos) EXPECT_EQ(VersionANumero(QString::fromUtf8(c.version)), c.numero) << c.version;
    EXPECT_GT(VersionANumero(QStringLiteral("1.5")), VersionANumero(QStringLiteral("1.12")));
}

// Under that rule four fields give twelve digits, beyond the int range. A newline or letters are
// not digits.
TEST(VersionANumero, TextThatGivesNoNumberRaises) {
    for (const char* malo : {"", "1.2.3.4", "1.3\n", "abc", "1.x"})
        EXPECT_THROW(VersionANumero(QString::fromUtf8(malo)), vcl::EConvertError) << malo;
}

TEST(VersionANumero, LongRepliesAreReadInOnePass) {
    // A reply of a megabyte made of fields is still read to its end: one that gives no number
    // raises, one whose fields are all zeros but the last gives that last field.
    QString unos;
    QString ceros;
    // After padding, the zeros case is a long run of zeros ending in 500, which reads as 500. The
    // ones case is far too long for an int.
    for (int i = 0; i < 500000; ++i) {
        unos += QStringLiteral("1.");
        ceros += QStringLiteral("0.");
    }
    unos += u'1';
    ceros += u'5';
    EXPECT_THROW(VersionANumero(unos), vcl::EConvertError);
    EXPECT_EQ(VersionANumero(ceros), 500);
    EXPECT_EQ(ObtenerCampo(ceros, QStringLiteral("."), 500001), QStringLiteral("5"));
    EXPECT_EQ(ContarCampos(ceros, QStringLiteral(".")), 500001);
}

TEST(CifrarTexto, ComplementsEveryCodeUnitAndIsItsOwnInverse) {
    // 0xFFFF minus 0x0041 is 0xFFBE. Applying it twice restores empty text, non-ASCII text, a
    // surrogate pair and a null character.
    EXPECT_EQ(CifrarTexto(QStringLiteral("A")), QString(QChar(char16_t(0xFFBE))));
    for (const QString& s : {QString(), QStringLiteral("Parlomir"), QStringLiteral("ñ€😀"), QString(QChar(0))})
        EXPECT_EQ(CifrarTexto(CifrarTexto(s)), s);
}

TEST(IdiomaSistema, LanguageIdentifiersMapToThreeCodes) {
    struct Caso {
        int id;
        const char* idioma;
    } casos[] = {{0x0c0a, "ES"}, {0x0403, "CA"}, {0x0803, "ES"}, {0x0409, "EN"},
                 {0x580a, "EN"}, {0x0456, "ES"}, {0x540a, "ES"}, {0x0407, "EN"}};
    for (const auto& c : casos) EXPECT_EQ(IdiomaDeIdentificador(c.id), QString::fromUtf8(c.idioma)) << std::hex << c.id;
}

TEST(CadenaABool, OnlyTheExactTextOneIsTrue) {
    EXPECT_TRUE(CadenaABool(QStringLiteral("1")));
    for (const char* s : {"0", " 1", "01", "true", "", "2"}) EXPECT_FALSE(CadenaABool(QString::fromUtf8(s))) << s;
    EXPECT_EQ(BoolACadena(true), QStringLiteral("1"));
    EXPECT_EQ(BoolACadena(false), QStringLiteral("0"));
}

TEST(CarpetaEspecial, FoldersComeFromTheEnvironmentWithATrailingSlash) {
    // A missing trailing slash is added and an existing one is not doubled. A name with no
    // variable behind it gives just a slash.
    qputenv("PARLOMIR_APPDATA", "/tmp/parlomir-user");
    qputenv("PARLOMIR_COMMON_APPDATA", "/tmp/parlomir-common/");
    EXPECT_EQ(CarpetaEspecial(QStringLiteral("AppData")), QStringLiteral("/tmp/parlomir-user/"));
    EXPECT_EQ(CarpetaEspecial(QStringLiteral("Common AppData")), QStringLiteral("/tmp/parlomir-common/"));
    EXPECT_EQ(CarpetaEspecial(QStringLiteral("Desktop")), QStringLiteral("/"));
    qunsetenv("PARLOMIR_APPDATA");
    qunsetenv("PARLOMIR_COMMON_APPDATA");
}

TEST(Config, ANewFileIsExactlyTheBomAndTheSectionLine) {
    QTemporaryDir dir;
    // The configuration file is created under this folder, so it needs the trailing slash.
    CarpetaUsuario = dir.path() + u'/';
    CrearConfigSiFalta();
    QFile f(CarpetaUsuario + QStringLiteral("Config.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A UTF-16 little-endian byte order mark, then [Default] and CR LF at two bytes per character:
    // 11 characters, 22 bytes.
    const QByteArray esperado = QByteArray("\xFF\xFE", 2) +
                                QByteArray("[\0D\0e\0f\0a\0u\0l\0t\0]\0\r\0\n\0", 22);
    EXPECT_EQ(f.readAll(), esperado);
    f.close();

    // An existing file is never replaced.
    AbrirConfig();
    Config->WriteString(SeccionConfig, QStringLiteral("Loc"), QStringLiteral("CA"));
    CerrarConfig();
    CrearConfigSiFalta();
    AbrirConfig();
    // Written as Loc and read as loc, so keys match regardless of case. The value survives because
    // the existing file was kept.
    EXPECT_EQ(Config->ReadString(SeccionConfig, QStringLiteral("loc"), QString()), QStringLiteral("CA"));
    CerrarConfig();
    // Closing also resets the global pointer.
    EXPECT_EQ(Config, nullptr);
}
