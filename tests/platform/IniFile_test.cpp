/*
 * Tests platform::IniFile on files written byte by byte in temporary folders. They cover how
 * booleans and integers are parsed, section and key names that ignore case with the first entry
 * winning, writes that keep a file's UTF-16 encoding and replace or append keys, 8-bit text for a
 * new file, and refusal to write a file that is there but cannot be read. Leer and Escribir move
 * raw bytes, so each test sees exactly what IniFile put on disk. Under root, the unreadable-file
 * test reruns itself without capabilities through EnHijoSinCapacidades.
 */
#include "platform/text/IniFile.h"
#include "platform/vcl/Excepciones.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Reads the bytes as they are, with no decoding; if the file cannot be opened, readAll on the
// closed device gives an empty array.
QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// WriteOnly truncates, so the file holds exactly these bytes, with whatever encoding and line ends
// the test chose.
void Escribir(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
}

// Root reads any file whatever its permissions. Under root this runs the named test again in
// a child that holds no capabilities (setpriv empties its bounding set), and returns true
// with the child's verdict checked; the caller then stops. Anywhere else it returns false
// and the caller runs the test itself.
bool EnHijoSinCapacidades(const char* prueba) {
    // The variable marks the child, so the rerun under setpriv runs the test itself instead of
    // starting another child; a process that is not root already obeys permissions.
    if (geteuid() != 0 || qEnvironmentVariableIsSet("PARLOMIR_SIN_CAPACIDADES")) return false;
    QProcess hijo;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PARLOMIR_SIN_CAPACIDADES"), QStringLiteral("1"));
    hijo.setProcessEnvironment(env);
    // With both channels merged into one stream, the summary line can be searched for, and the
    // whole output is shown when an expectation fails.
    hijo.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same test binary, filtered to the one test named, so only that test runs in the
    // child.
    hijo.start(QStringLiteral("setpriv"),
               {QStringLiteral("--inh-caps=-all"), QStringLiteral("--bounding-set=-all"), QStringLiteral("--"),
                QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + QString::fromUtf8(prueba)});
    // Waits at most two minutes; if that runs out the expectation fails, and the QProcess
    // destructor kills the child.
    EXPECT_TRUE(hijo.waitForFinished(120000));
    const QByteArray salida = hijo.readAll();
    EXPECT_EQ(hijo.exitCode(), 0) << salida.constData();
    // Exit code 0 would also come from a filter that matched no test; the summary line proves that
    // exactly one test ran and passed.
    EXPECT_TRUE(salida.contains("[  PASSED  ] 1 test")) << salida.constData();
    return true;
}

}  // namespace

TEST(IniFile, BooleansAndIntegersReadLikeThePrivateProfileFunctions) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("c.ini"));
    // Defaults are true and -5. Worked: B=2 is true because it is nonzero, C=0x1 reads as 1, G=$10
    // as hex 16, and " 42 " is trimmed to 42. D=yes and H=99999999999 (beyond int) both give the
    // integer default -5.
    Escribir(ruta, "[Default]\r\nA=0\r\nB=2\r\nC=0x1\r\nD=yes\r\nE= 42 \r\nF=-7\r\nG=$10\r\nH=99999999999\r\n");
    platform::IniFile ini(ruta);
    struct Caso {
        const char* clave;
        bool booleano;
        int entero;
    } casos[] = {{"A", false, 0}, {"B", true, 2}, {"C", true, 1},   {"D", true, -5},    {"E", true, 42},
                 {"F", true, -7}, {"G", true, 16}, {"H", true, -5}, {"Missing", true, -5}};
    // The boolean default is true, so the true results for D, H and Missing do not tell parsed
    // values from defaults; the integer column does.
    for (const auto& c : casos) {
        EXPECT_EQ(ini.ReadBool(QStringLiteral("Default"), QString::fromUtf8(c.clave), true), c.booleano) << c.clave;
        EXPECT_EQ(ini.ReadInteger(QStringLiteral("Default"), QString::fromUtf8(c.clave), -5), c.entero) << c.clave;
    }
}

TEST(IniFile, SectionsAndKeysIgnoreCaseAndFirstEntryWins) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("c.ini"));
    // [DEFAULT] matches "Default", "voice" matches "Voice", and the spaces around '=' and the
    // trailing space are dropped. The later VOICE=second is ignored, and so is the Voice in
    // [Other].
    Escribir(ruta, "[Other]\nVoice=no\n[DEFAULT]\nvoice = eSpeak NG - English \nVOICE=second\n");
    platform::IniFile ini(ruta);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Default"), QStringLiteral("Voice"), QString()),
              QStringLiteral("eSpeak NG - English"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Missing"), QStringLiteral("Voice"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST(IniFile, WritesKeepUtf16AndReplaceOrAppendKeys) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("c.ini"));
    const QString texto = QStringLiteral("[Default]\r\n");
    QByteArray bytes("\xFF\xFE", 2);
    // Appending each code unit's byte and then a zero gives UTF-16LE only because this header is
    // ASCII.
    for (QChar c : texto) bytes.append(char(c.unicode())).append('\0');
    Escribir(ruta, bytes);

    platform::IniFile ini(ruta);
    ini.WriteString(QStringLiteral("Default"), QStringLiteral("Loc"), QStringLiteral("ES"));
    ini.WriteInteger(QStringLiteral("default"), QStringLiteral("WinSizeW"), 700);
    ini.WriteString(QStringLiteral("Default"), QStringLiteral("loc"), QStringLiteral("Ñ"));
    // WriteBool stores true as 1, as the expected text shows.
    ini.WriteBool(QStringLiteral("Other"), QStringLiteral("X"), true);

    const QByteArray escrito = Leer(ruta);
    ASSERT_TRUE(escrito.startsWith("\xFF\xFE"));
    QString decodificado;
    // Decodes little-endian byte pairs after the BOM; an odd trailing byte would be left out.
    for (int i = 2; i + 1 < escrito.size(); i += 2)
        decodificado += QChar(char16_t(uchar(escrito[i]) | (uchar(escrito[i + 1]) << 8)));
    // The second write to "loc" replaced the first, taking the new key spelling and the value Ñ,
    // which survives because the file stays UTF-16. WinSizeW was appended to the existing
    // [Default] even though it was written as "default". [Other] is new and goes at the end.
    EXPECT_EQ(decodificado, QStringLiteral("[Default]\r\nloc=Ñ\r\nWinSizeW=700\r\n[Other]\r\nX=1\r\n"));
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Default"), QStringLiteral("winsizew"), 0), 700);
}

TEST(IniFile, ANewFileIsEightBitTextAndAnUnwritableOneRaises) {
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("n.ini"));
    platform::IniFile ini(ruta);
    ini.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v"));
    // A new file gets no BOM: plain 8-bit bytes with CRLF line ends.
    EXPECT_EQ(Leer(ruta), QByteArray("[S]\r\nK=v\r\n"));

    // The folder does not exist, so the write throws, and a later read still returns the default.
    platform::IniFile imposible(dir.filePath(QStringLiteral("no/such/folder/x.ini")));
    EXPECT_THROW(imposible.WriteString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")),
                 vcl::EIniFileException);
    EXPECT_EQ(imposible.ReadString(QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("d")), QStringLiteral("d"));
}

TEST(IniFile, AFileThatIsThereButCannotBeReadIsNeverReplaced) {
    // Under root the whole test runs in the child, and this process only checks the child's
    // verdict.
    if (EnHijoSinCapacidades("IniFile.AFileThatIsThereButCannotBeReadIsNeverReplaced")) return;
    QTemporaryDir dir;
    const QString ruta = dir.filePath(QStringLiteral("Config.ini"));
    const QString texto = QStringLiteral("[Default]\r\nLoc=CA\r\nVoice=eSpeak NG - Català\r\n");
    QByteArray original("\xFF\xFE", 2);
    // Low byte then high byte, so "à" in the voice name is stored correctly as UTF-16LE.
    for (QChar c : texto) original.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    Escribir(ruta, original);
    ASSERT_TRUE(QFile::setPermissions(ruta, QFileDevice::WriteOwner));
    // If the process can still open the file, every check below would prove nothing.
    ASSERT_FALSE(QFile(ruta).open(QIODevice::ReadOnly)) << "this process reads files it has no permission for";

    platform::IniFile ini(ruta);
    // Reads give the defaults, as for a missing file; every write is refused and says why.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Default"), QStringLiteral("Loc"), QStringLiteral("d")), QStringLiteral("d"));
    try {
        ini.WriteString(QStringLiteral("Default"), QStringLiteral("WinSizeW"), QStringLiteral("700"));
        ADD_FAILURE() << "the write was not refused";
    } catch (const vcl::EIniFileException& e) {
        // The message names both the file and the reason it cannot be read.
        EXPECT_TRUE(e.Message().contains(ruta)) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("cannot be read"))) << e.Message().toStdString();
    }
    // A write to another section, and a boolean write, are refused the same way.
    EXPECT_THROW(ini.WriteInteger(QStringLiteral("Other"), QStringLiteral("X"), 1), vcl::EIniFileException);
    EXPECT_THROW(ini.WriteBool(QStringLiteral("Default"), QStringLiteral("Loc"), true), vcl::EIniFileException);

    ASSERT_TRUE(QFile::setPermissions(ruta, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // The refused writes left the file unchanged, byte for byte.
    EXPECT_EQ(Leer(ruta), original);
    // Readable again, it is written as before.
    ini.WriteString(QStringLiteral("Default"), QStringLiteral("WinSizeW"), QStringLiteral("700"));
    // Loc still reads CA, so the write merged into the existing content instead of starting a new
    // file.
    EXPECT_EQ(ini.ReadString(QStringLiteral("Default"), QStringLiteral("Loc"), QString()), QStringLiteral("CA"));
    // The original bytes stay as the prefix, with the new key appended after them.
    EXPECT_TRUE(Leer(ruta).startsWith(original));
}
