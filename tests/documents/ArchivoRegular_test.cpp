// Reading a document's bytes: only regular files, never blocking, never past the ceiling.
#include "platform/documents/ArchivoRegular.h"
#include "platform/vcl/Excepciones.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using platform::LeerArchivoRegular;

TEST(ArchivoRegular, RegularFilesAndLinksToThemAreRead) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("texto.txt"));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("0123456789");
    f.close();
    ASSERT_TRUE(QFile::link(ruta, carpeta.filePath(QStringLiteral("enlace.docx"))));
    EXPECT_EQ(LeerArchivoRegular(ruta), QByteArray("0123456789"));
    EXPECT_EQ(LeerArchivoRegular(carpeta.filePath(QStringLiteral("enlace.docx"))), QByteArray("0123456789"));
    EXPECT_EQ(LeerArchivoRegular(ruta, 10), QByteArray("0123456789"));
    EXPECT_THROW(LeerArchivoRegular(ruta, 9), vcl::EFileError);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.close();
    EXPECT_EQ(LeerArchivoRegular(ruta), QByteArray());
}

// A pipe, a device or a folder under a document's name is refused at once: nothing waits for
// a writer and nothing reads an endless device.
TEST(ArchivoRegular, EverythingElseIsRefusedWithoutWaiting) {
    QTemporaryDir carpeta;
    const QString fifo = carpeta.filePath(QStringLiteral("tuberia.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), carpeta.filePath(QStringLiteral("ceros.rtf"))));
    ASSERT_TRUE(QFile::link(fifo, carpeta.filePath(QStringLiteral("tuberia.docx"))));
    ASSERT_TRUE(QFile::link(carpeta.filePath(QStringLiteral("nada")), carpeta.filePath(QStringLiteral("roto.doc"))));
    // Past the ceiling (a sparse file: no disk is spent on it).
    const QString enorme = carpeta.filePath(QStringLiteral("enorme.txt"));
    QFile f(enorme);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(platform::kTamanoMaximoDocumento + 1));
    f.close();

    for (const QString& ruta : {fifo, carpeta.filePath(QStringLiteral("tuberia.docx")),
                                carpeta.filePath(QStringLiteral("ceros.rtf")), QStringLiteral("/dev/null"),
                                carpeta.path(), carpeta.filePath(QStringLiteral("roto.doc")),
                                carpeta.filePath(QStringLiteral("no-existe.txt")), enorme}) {
        EXPECT_THROW(LeerArchivoRegular(ruta), vcl::EFileError) << ruta.toStdString();
    }
}
