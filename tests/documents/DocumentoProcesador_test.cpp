// The word-processor way: the content decides the reader; LibreOffice reads what is not a
// package or rich text.
#include "platform/documents/DocumentoProcesador.h"
#include "platform/vcl/Excepciones.h"
#include "ZipPrueba.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::LeerDocumentoProcesador;

namespace {

QString Fixture(const char* nombre) {
    return QStringLiteral(PARLOMIR_FIXTURES "/documents/") + QString::fromLatin1(nombre);
}

// A copy of a fixture under another name in a temporary folder.
QString Copia(const QTemporaryDir& carpeta, const char* fixture, const QString& nombre) {
    const QString destino = carpeta.filePath(nombre);
    QFile::remove(destino);
    EXPECT_TRUE(QFile::copy(Fixture(fixture), destino));
    return destino;
}

bool HayLibreOffice() { return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty(); }

// Runs with PATH pointing at an empty folder, so that soffice cannot be found.
class SinLibreOffice {
public:
    SinLibreOffice() : anterior_(qgetenv("PATH")) { qputenv("PATH", vacia_.path().toLocal8Bit()); }
    ~SinLibreOffice() { qputenv("PATH", anterior_); }

private:
    QTemporaryDir vacia_;
    QByteArray anterior_;
};

// A stand-in soffice first in PATH that reads anything as text, as LibreOffice does with
// content it does not recognise, and leaves a mark that it ran.
class SofficeQueLeeTodo {
public:
    SofficeQueLeeTodo() : anterior_(qgetenv("PATH")) {
        QFile f(carpeta_.filePath(QStringLiteral("soffice")));
        f.open(QIODevice::WriteOnly);
        f.write("#!/bin/sh\ntouch '" + QFile::encodeName(Marca()) + "'\nprintf 'Read by LibreOffice\\n'\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", carpeta_.path().toLocal8Bit() + ":/usr/bin:/bin");
    }
    ~SofficeQueLeeTodo() { qputenv("PATH", anterior_); }
    QString Marca() const { return carpeta_.filePath(QStringLiteral("ran")); }
    bool Corrio() const { return QFile::exists(Marca()); }
    void Olvidar() const { QFile::remove(Marca()); }

private:
    QTemporaryDir carpeta_;
    QByteArray anterior_;
};

QString Escribir(const QTemporaryDir& carpeta, const QString& nombre, const QByteArray& bytes) {
    const QString ruta = carpeta.filePath(nombre);
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return ruta;
}

}  // namespace

TEST(DocumentoProcesador, PackagesAreReadNativelyWhateverTheirName) {
    QTemporaryDir carpeta;
    const SinLibreOffice sinLibreOffice;  // no outside help is needed
    const QString docx = LeerDocumentoProcesador(Fixture("muestra.docx"));
    EXPECT_TRUE(docx.startsWith(QStringLiteral("Canción de año nuevo: ñandú, pingüino, Ærø.\r\nAntes\tdespués"))) << docx.toStdString();
    EXPECT_TRUE(docx.endsWith(QStringLiteral("\r\nÚltimo párrafo."))) << docx.toStdString();
    EXPECT_TRUE(LeerDocumentoProcesador(Fixture("macros.docm")).endsWith(QStringLiteral("Documento con macros.")));
    // A package saved as .doc, and rich text saved as .doc, as word processors do.
    EXPECT_EQ(LeerDocumentoProcesador(Copia(carpeta, "muestra.docx", QStringLiteral("paquete.doc"))), docx);
    EXPECT_EQ(LeerDocumentoProcesador(Copia(carpeta, "cp1251.rtf", QStringLiteral("ruso.DOC"))), QStringLiteral("Привет, мир!\r\nCafé αβγ"));
}

TEST(DocumentoProcesador, FailuresRaise) {
    const SinLibreOffice sinLibreOffice;
    EXPECT_THROW(LeerDocumentoProcesador(Fixture("no-existe.docx")), vcl::EFileError);
    EXPECT_THROW(LeerDocumentoProcesador(Fixture("truncado.docx")), vcl::Exception);
    EXPECT_THROW(LeerDocumentoProcesador(Fixture("truncado.rtf")), vcl::Exception);
    // A Word 97 document needs LibreOffice; without it the reader says so.
    try {
        LeerDocumentoProcesador(Fixture("muestra.doc"));
        ADD_FAILURE() << "no exception";
    } catch (const vcl::Exception& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("soffice"))) << e.what();
    }
}

TEST(DocumentoProcesador, Word97DocumentThroughLibreOffice) {
    if (!HayLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    // A path with a space and accents, as users have them.
    QTemporaryDir carpeta;
    const QString ruta = Copia(carpeta, "muestra.doc", QStringLiteral("mi carpeta ñ.doc"));
    EXPECT_EQ(LeerDocumentoProcesador(ruta),
              QStringLiteral("Canción de año nuevo: ñandú, pingüino, Ærø.\r\n"
                             "Antes\tdespués del tabulador.\r\n"
                             "Primera línea\r\nsegunda línea del mismo párrafo.\r\n"
                             "Título: Informe anual.\r\n"
                             "Celda A1\r\nCelda B1\r\nCelda A2\r\nCelda B2\r\n"
                             "Ancla final.\r\n"
                             "Último párrafo."));
    // Another kind of package saved as .doc (OpenDocument) is left to LibreOffice too.
    const QString odt = LeerDocumentoProcesador(Copia(carpeta, "muestra.odt", QStringLiteral("abierto.doc")));
    EXPECT_TRUE(odt.startsWith(QStringLiteral("Canción de año nuevo"))) << odt.toStdString();
    EXPECT_TRUE(odt.endsWith(QStringLiteral("\r\nÚltimo párrafo."))) << odt.toStdString();
    // A damaged Word 97 document is not shown as garbage text: it fails.
    EXPECT_THROW(LeerDocumentoProcesador(Fixture("danado.doc")), vcl::Exception);
}

// Only what a word processor really opens reaches LibreOffice; binary content that is no
// document is refused, and text under a word-processor name is read as text.
TEST(DocumentoProcesador, TheContentDecidesWhatReachesLibreOffice) {
    QTemporaryDir carpeta;
    const SofficeQueLeeTodo soffice;
    QRandomGenerator azar(11);
    QByteArray binario(100000, '\0');
    for (char& c : binario) c = char(azar.bounded(256));
    prueba::ZipPrueba otroZip;
    otroZip.Anadir("notas/a.txt", "hola");

    const QString fifo = carpeta.filePath(QStringLiteral("tuberia.docx"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString refusados[] = {
        Escribir(carpeta, QStringLiteral("azar.doc"), binario),
        Escribir(carpeta, QStringLiteral("azar.docx"), binario),
        Escribir(carpeta, QStringLiteral("con-nulos.doc"), QByteArray("Hola\0\0\0mundo", 13)),
        Escribir(carpeta, QStringLiteral("archivo.docx"), otroZip.Bytes()),
        fifo,
    };
    for (const QString& ruta : refusados) {
        SCOPED_TRACE(ruta.toStdString());
        EXPECT_THROW(LeerDocumentoProcesador(ruta), vcl::Exception);
        EXPECT_FALSE(soffice.Corrio());
    }

    const QString texto = QStringLiteral("Una nota en texto plano: ñandú.\r\nSegunda línea.");
    EXPECT_EQ(LeerDocumentoProcesador(Escribir(carpeta, QStringLiteral("nota.doc"), texto.toUtf8())), texto);
    EXPECT_EQ(LeerDocumentoProcesador(Escribir(carpeta, QStringLiteral("nota.docx"), texto.toLatin1())), texto);
    EXPECT_FALSE(soffice.Corrio());

    // A web page and an XML document saved as .doc, a Word 97 document and an OpenDocument
    // package go to LibreOffice.
    const QString aLibreOffice[] = {
        Escribir(carpeta, QStringLiteral("pagina.doc"), "<html><body><p>Hola</p></body></html>"),
        Escribir(carpeta, QStringLiteral("xml.doc"), "<?xml version=\"1.0\"?><w:wordDocument/>"),
        Copia(carpeta, "muestra.doc", QStringLiteral("word97.doc")),
        Copia(carpeta, "muestra.odt", QStringLiteral("abierto.doc")),
    };
    for (const QString& ruta : aLibreOffice) {
        SCOPED_TRACE(ruta.toStdString());
        soffice.Olvidar();
        EXPECT_EQ(LeerDocumentoProcesador(ruta), QStringLiteral("Read by LibreOffice"));
        EXPECT_TRUE(soffice.Corrio());
    }
}
