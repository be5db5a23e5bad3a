// A file written under a temporary name that takes its target's name only when complete:
// what a reader sees meanwhile, what a failure leaves, links, devices and permissions.
#include "platform/files/ArchivoNuevo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>

using platform::ArchivoNuevo;

namespace {

// Returns the marker "<missing>" when the file cannot be opened, so a comparison fails with a
// readable value.
QByteArray Bytes(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// An ASSERT failure here returns only from this helper, not from the calling test.
void Poner(const QString& ruta, const QByteArray& bytes) {
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Lists every entry, hidden ones included, sorted by name, so a leftover temporary file shows up
// in the comparisons.
QStringList Contenido(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// lstat does not follow links, so this is true only for the character device itself.
bool EsDispositivo(const char* ruta) {
    struct stat info {};
    return lstat(ruta, &info) == 0 && S_ISCHR(info.st_mode);
}

}  // namespace

// The steps go Abrir, Escribir, Posicionar, Completar, Colocar, and the target keeps its old bytes
// until Colocar.
TEST(ArchivoNuevo, TheTargetChangesOnlyWhenTheFileTakesItsName) {
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("a.txt"));
    Poner(destino, "old");
    {
        ArchivoNuevo nuevo(destino);
        ASSERT_TRUE(nuevo.Abrir());
        ASSERT_TRUE(nuevo.Escribir(QByteArray("new bytes, ")));
        ASSERT_TRUE(nuevo.Escribir(QByteArray("and more")));
        // Seeking to 0 and writing three bytes overwrites the first "new", giving "NEW bytes, and
        // more".
        ASSERT_TRUE(nuevo.Posicionar(0));
        ASSERT_TRUE(nuevo.Escribir(QByteArray("NEW")));
        EXPECT_EQ(Bytes(destino), QByteArray("old"));
        // Two entries: the untouched target and the temporary file.
        EXPECT_EQ(Contenido(dir.path()).size(), 2) << "the new file waits under another name";
        ASSERT_TRUE(nuevo.Completar());
        // Completar alone still leaves the target as it was.
        EXPECT_EQ(Bytes(destino), QByteArray("old"));
        ASSERT_TRUE(nuevo.Colocar());
        EXPECT_EQ(nuevo.Codigo(), 0);
    }
    EXPECT_EQ(Bytes(destino), QByteArray("NEW bytes, and more"));
    EXPECT_EQ(Contenido(dir.path()), QStringList{QStringLiteral("a.txt")});
}

TEST(ArchivoNuevo, AFileGivenUpLeavesTheTargetAndNothingElse) {
    QTemporaryDir dir;
    const QString destino = dir.filePath(QStringLiteral("a.txt"));
    Poner(destino, "old");
    // Destroying the object without Colocar, whether or not Completar ran, removes the temporary
    // file and keeps the old target.
    for (bool completo : {false, true}) {
        {
            ArchivoNuevo nuevo(destino);
            ASSERT_TRUE(nuevo.Abrir());
            ASSERT_TRUE(nuevo.Escribir(QByteArray("new")));
            if (completo) ASSERT_TRUE(nuevo.Completar());
        }
        EXPECT_EQ(Bytes(destino), QByteArray("old")) << completo;
        EXPECT_EQ(Contenido(dir.path()), QStringList{QStringLiteral("a.txt")}) << completo;
    }
    // A folder that does not exist: nothing to create, and the reason.
    ArchivoNuevo perdido(dir.filePath(QStringLiteral("missing/a.txt")));
    // With the parent folder missing, Abrir fails and keeps errno ENOENT with its system message.
    EXPECT_FALSE(perdido.Abrir());
    EXPECT_EQ(perdido.Codigo(), ENOENT);
    EXPECT_TRUE(perdido.Mensaje().contains(QStringLiteral("No such file or directory"))) << perdido.Mensaje().toStdString();
    // After the first failure, later calls fail too and keep the first code.
    EXPECT_FALSE(perdido.Escribir(QByteArray("x"))) << "every call after a failure fails";
    EXPECT_EQ(perdido.Codigo(), ENOENT) << "the first failure is the one kept";
}

TEST(ArchivoNuevo, ALinkIsFollowedAndStays) {
    QTemporaryDir dir;
    const QString real = dir.filePath(QStringLiteral("real.txt"));
    const QString enlace = dir.filePath(QStringLiteral("link.txt"));
    Poner(real, "old");
    ASSERT_TRUE(QFile::link(real, enlace));
    ArchivoNuevo nuevo(enlace);
    // Confirmar is used here as the single call that ends the write.
    ASSERT_TRUE(nuevo.Abrir() && nuevo.Escribir(QByteArray("new")) && nuevo.Confirmar()) << nuevo.Mensaje().toStdString();
    // The link is still a link, and the bytes go to the file it points to.
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(Bytes(real), QByteArray("new"));
}

TEST(ArchivoNuevo, ADeviceIsWrittenInPlaceAndAFullOneSaysSo) {
    // A device cannot be replaced by a file: it is written in place and stays a device.
    ASSERT_TRUE(EsDispositivo("/dev/null") && EsDispositivo("/dev/full"));
    {
        ArchivoNuevo nulo(QStringLiteral("/dev/null"));
        // Writing 100000 bytes to /dev/null succeeds, and the device is not replaced.
        ASSERT_TRUE(nulo.Abrir() && nulo.Escribir(QByteArray(100000, 'x')) && nulo.Confirmar()) << nulo.Mensaje().toStdString();
    }
    // /dev/full refuses every write as a full disk does.
    QTemporaryDir dir;
    const QString enlace = dir.filePath(QStringLiteral("full.wav"));
    // The link's name is the one expected in the message, not the device's.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), enlace));
    {
        ArchivoNuevo lleno(enlace);
        ASSERT_TRUE(lleno.Abrir()) << lleno.Mensaje().toStdString();
        // The write to /dev/full fails with ENOSPC, which MotivoDeError maps to DiscoLleno.
        EXPECT_FALSE(lleno.Escribir(QByteArray(1000, 'x')));
        EXPECT_EQ(lleno.Codigo(), ENOSPC);
        EXPECT_EQ(platform::MotivoDeError(lleno.Codigo()), platform::tMotivoFallo::DiscoLleno);
        EXPECT_TRUE(lleno.Mensaje().contains(QStringLiteral("No space left on device"))) << lleno.Mensaje().toStdString();
        EXPECT_TRUE(lleno.Mensaje().contains(QStringLiteral("full.wav")));
        // Once a write has failed, Confirmar fails as well. Error() carries the same code and
        // message.
        EXPECT_FALSE(lleno.Confirmar());
        const platform::EErrorArchivo e = lleno.Error();
        EXPECT_EQ(e.Codigo(), ENOSPC);
        EXPECT_EQ(e.Message(), lleno.Mensaje());
    }
    // Both devices are still character devices, and the folder holds only the link, with no
    // temporary file left.
    EXPECT_TRUE(EsDispositivo("/dev/null") && EsDispositivo("/dev/full"));
    EXPECT_EQ(Contenido(dir.path()), QStringList{QStringLiteral("full.wav")});
}

TEST(ArchivoNuevo, PermissionsOfTheReplacedFileOrTheUsualOnes) {
    QTemporaryDir dir;
    const QString viejo = dir.filePath(QStringLiteral("old.txt"));
    Poner(viejo, "old");
    // Owner read and write plus others' read: a mode the umask below would not produce, so the
    // test can tell whether it is kept.
    ASSERT_TRUE(QFile::setPermissions(viejo, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    const auto antes = QFile::permissions(viejo);
    // The umask 027 applies to both writes and is restored afterwards.
    const mode_t mascara = umask(027);
    for (const QString& ruta : {viejo, dir.filePath(QStringLiteral("new.txt"))}) {
        ArchivoNuevo nuevo(ruta);
        ASSERT_TRUE(nuevo.Abrir() && nuevo.Escribir(QByteArray("x")) && nuevo.Confirmar());
    }
    umask(mascara);
    EXPECT_EQ(QFile::permissions(viejo), antes);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(dir.filePath(QStringLiteral("new.txt"))).constData(), &info), 0);
    // A file with no file to replace gets 0666 & ~027 = 0640.
    EXPECT_EQ(info.st_mode & 0777, 0640u) << "0666 less the umask";
}
