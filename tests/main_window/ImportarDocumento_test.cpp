// Document import on the real main window: the three ways of reading by extension, the
// warning that leaves the memo as it was, the progress state while a word-processor document
// is read, drops, and the Import button with its file dialog and settings.
#include "EntornoVentana.h"
#include "app/ImportarDocumento.h"
#include "app/Ventanas.h"
#include "file_dialog/CombosExplorador.h"
#include "file_dialog/DlgExplorador.h"
#include "file_dialog/ListaArchivos.h"
#include "platform/documents/ConversionLibreOffice.h"
#include "platform/documents/DocumentoProcesador.h"
#include "platform/ui/Eventos.h"
#include "platform/ui/TscGPEdit.h"
#include "support/Modal.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QToolButton>
#include <QComboBox>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <functional>

#include <sys/stat.h>

using namespace prueba;

namespace {

QString Fixture(const char* nombre) {
    return QStringLiteral(PARLOMIR_FIXTURES "/documents/") + QString::fromLatin1(nombre);
}

bool Esperar(const std::function<bool()>& condicion, int ms = 20000) {
    QElapsedTimer reloj;
    reloj.start();
    while (!condicion()) {
        if (reloj.elapsed() > ms) return false;
        QTest::qWait(10);
    }
    return true;
}

bool HayLibreOffice() { return !QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty(); }

// PATH set to a folder of our own while it lives (empty: soffice cannot be found).
class CaminoPropio {
public:
    CaminoPropio() : anterior_(qgetenv("PATH")) { qputenv("PATH", carpeta_.path().toLocal8Bit()); }
    ~CaminoPropio() { qputenv("PATH", anterior_); }
    QString Carpeta() const { return carpeta_.path(); }

private:
    QTemporaryDir carpeta_;
    QByteArray anterior_;
};

// While it lives, every modal box that appears is recorded and answered with its first button.
class Respondedor {
public:
    Respondedor() {
        QObject::connect(&reloj_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || qobject_cast<TfDlgExplorador*>(modal)) return;
            auto* etiqueta = modal->findChild<QLabel*>(QStringLiteral("Message"));
            textos_ << (etiqueta ? etiqueta->text() : QStringLiteral("<box>"));
            const auto botones = modal->findChildren<QAbstractButton*>();
            if (!botones.isEmpty()) botones.first()->click();
        });
        reloj_.start(10);
    }
    const QStringList& Textos() const { return textos_; }

private:
    QTimer reloj_;
    QStringList textos_;
};

const QString kTextoPlano = QStringLiteral("Línea uno con acentos: áéíóú ñ €\r\nLínea dos\r\n");

}  // namespace

class Importar : public EntornoVentana {
protected:
    void SetUp() override {
        PrepararIngles();
        v = Crear();
        *TextosIdioma << QStringLiteral("ImportProcess=Importing the document...")
                      << QStringLiteral("ImportErrorDOC= Is LibreOffice installed?")
                      << QStringLiteral("ImportTooSlow= It took too long.")
                      << QStringLiteral("DlgTextFiles=All documents") << QStringLiteral("DlgWordFiles=Word documents")
                      << QStringLiteral("DlgRichTextFiles=Rich text") << QStringLiteral("DlgPlainTextFiles=Plain text")
                      << QStringLiteral("DlgOpen=Open") << QStringLiteral("DlgOpenFile=Open file")
                      << QStringLiteral("DlgFile=File name:") << QStringLiteral("DlgFileTypes=Files of type:");
    }

    // A copy of a fixture under another name in the user folder.
    QString Copia(const char* fixture, const QString& nombre) {
        const QString destino = CarpetaUsuario + nombre;
        QFile::remove(destino);
        EXPECT_TRUE(QFile::copy(Fixture(fixture), destino));
        return destino;
    }

    // The import's state once it has ended: progress text gone, heading back, no hourglass.
    void EsperarReposo() {
        EXPECT_FALSE(v->lTextoProceso->isVisible());
        EXPECT_TRUE(v->lTexto->isVisible());
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    }

    QString Warning(const QString& ruta, bool procesador) const {
        return QStringLiteral("The file ") + ruta + QStringLiteral(" could not be read.") +
               (procesador ? QStringLiteral(" Is LibreOffice installed?") : QString()) + QStringLiteral(" Try another one.");
    }

    TfVnPrincipal* v = nullptr;
};

TEST(ImportarReglas, ExtensionesFormasCarpetaYFiltro) {
    const struct {
        const char* ruta;
        tFormaImportacion forma;
    } casos[] = {
        {"/a/b.doc", tFormaImportacion::Procesador},         {"/a/B.DOCX", tFormaImportacion::Procesador},
        {"/a/b.Docm", tFormaImportacion::Procesador},        {"/a/notes.document", tFormaImportacion::Procesador},
        {"/a/b.rtf", tFormaImportacion::TextoEnriquecido},   {"/a/B.RtF", tFormaImportacion::TextoEnriquecido},
        {"/a/b.rtfd", tFormaImportacion::TextoPlano},        {"/a/b.txt", tFormaImportacion::TextoPlano},
        {"/a/b.html", tFormaImportacion::TextoPlano},        {"/a/sin", tFormaImportacion::TextoPlano},
        {"/a/c.doc/sin", tFormaImportacion::TextoPlano},     {"/a/b.txt.doc", tFormaImportacion::Procesador},
    };
    for (const auto& c : casos) EXPECT_EQ(FormaImportacion(QString::fromLatin1(c.ruta)), c.forma) << c.ruta;
    EXPECT_EQ(ExtensionDocumento(QStringLiteral("/x.y/Informe.Docx")), QStringLiteral(".DOCX"));
    EXPECT_EQ(ExtensionDocumento(QStringLiteral("/x.y/Informe")), QString());
    EXPECT_EQ(CarpetaDeArchivo(QStringLiteral("/home/ana/textos/a.txt")), QStringLiteral("/home/ana/textos/"));
    EXPECT_EQ(CarpetaDeArchivo(QStringLiteral("a.txt")), QString());

    QStringList textos{QStringLiteral("DlgTextFiles=All"), QStringLiteral("DlgWordFiles=Word"),
                       QStringLiteral("DlgRichTextFiles=Rich"), QStringLiteral("DlgPlainTextFiles=Plain")};
    QStringList* anterior = TextosIdioma;
    TextosIdioma = &textos;
    EXPECT_EQ(FiltroImportacion(), QStringLiteral("All ( DOC / DOCX / RTF / TXT )|*.doc;*.docx;*.rtf;*.txt|"
                                                  "Word ( DOC / DOCX )|*.doc;*.docx|Rich ( RTF )|*.rtf|"
                                                  "Plain ( TXT )|*.txt"));
    TextosIdioma = anterior;
}

// Every kind of document the import reads, each replacing the memo's whole text.
TEST_F(Importar, CadaFormaLlenaLaMemo) {
    const CaminoPropio sinLibreOffice;  // none of these needs LibreOffice
    const QString docx = platform::LeerDocumentoProcesador(Fixture("muestra.docx"));
    ASSERT_TRUE(docx.contains(QStringLiteral("\r\nÚltimo párrafo.")));
    const struct {
        const char* fixture;
        const char* nombre;  // the name it is imported under
        QString esperado;
    } casos[] = {
        {"utf8_bom.txt", "utf8_bom.txt", kTextoPlano},
        {"utf16le.txt", "utf16le.TXT", kTextoPlano},
        {"utf16be.txt", "utf16be.txt", kTextoPlano},
        {"sin_marca_utf8.txt", "sin_marca_utf8.text", kTextoPlano},
        {"sin_marca_1252.txt", "sin_marca_1252", kTextoPlano},
        {"unicode.rtf", "unicode.Rtf", QStringLiteral("你好 \U0001F600Ж fin\r\nenlace y nada\r\nA\tB\r\nC\t\r\nx")},
        {"cp1251.rtf", "cp1251.RTF", QStringLiteral("Привет, мир!\r\nCafé αβγ")},
        {"muestra.docx", "muestra.Docx", docx},
        {"macros.docm", "macros.docm", QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        v->mTexto->SetText(QStringLiteral("old text that must go"));
        const Respondedor respuestas;
        ImportarDocumento(Copia(c.fixture, QString::fromLatin1(c.nombre)));
        EXPECT_TRUE(respuestas.Textos().isEmpty()) << respuestas.Textos().join(u'|').toStdString();
        if (c.esperado.isEmpty()) {
            EXPECT_TRUE(v->mTexto->Text().startsWith(QStringLiteral("Canción de año nuevo")));
            EXPECT_TRUE(v->mTexto->Text().endsWith(QStringLiteral("\r\nDocumento con macros.")));
        } else {
            EXPECT_EQ(v->mTexto->Text(), c.esperado);
        }
        EXPECT_EQ(v->mTexto->SelStart(), 0);
        EXPECT_EQ(v->mTexto->SelLength(), 0);
        EXPECT_TRUE(v->scbNuevo->isEnabled());  // the memo's change handler ran
        EsperarReposo();
    }
    // An empty file empties the memo, and the commands that need text follow.
    EscribirArchivo(CarpetaUsuario + QStringLiteral("vacio.txt"), QString());
    ImportarDocumento(CarpetaUsuario + QStringLiteral("vacio.txt"));
    EXPECT_EQ(v->mTexto->Text(), QString());
    EXPECT_FALSE(v->scbNuevo->isEnabled());
}

// A document that cannot be read: the warning (with the LibreOffice line only for the
// word-processor way), and the memo keeps its text. A pipe or a device under a document's
// name is refused at once instead of being waited for or read without end.
TEST_F(Importar, FalloAvisaYDejaLaMemo) {
    const CaminoPropio sinLibreOffice;
    const auto tuberia = [&](const QString& nombre) {
        const QString ruta = CarpetaUsuario + nombre;
        QFile::remove(ruta);
        EXPECT_EQ(::mkfifo(QFile::encodeName(ruta).constData(), 0600), 0);
        return ruta;
    };
    const auto ceros = [&](const QString& nombre) {
        const QString ruta = CarpetaUsuario + nombre;
        QFile::remove(ruta);
        EXPECT_TRUE(QFile::link(QStringLiteral("/dev/zero"), ruta));
        return ruta;
    };
    const struct {
        QString ruta;
        bool procesador;
    } casos[] = {
        {Copia("muestra.doc", QStringLiteral("informe [FILE].doc")), true},
        {Copia("truncado.docx", QStringLiteral("roto.docx")), true},
        {CarpetaUsuario + QStringLiteral("no-existe.docm"), true},
        {Copia("truncado.rtf", QStringLiteral("roto.rtf")), false},
        {CarpetaUsuario + QStringLiteral("no-existe.txt"), false},
        {CarpetaUsuario, false},  // a folder
        {tuberia(QStringLiteral("tuberia.txt")), false},
        {tuberia(QStringLiteral("tuberia.rtf")), false},
        {tuberia(QStringLiteral("tuberia.docx")), true},
        {ceros(QStringLiteral("ceros.txt")), false},
        {ceros(QStringLiteral("ceros.doc")), true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ruta.toStdString());
        v->mTexto->SetText(QStringLiteral("keep me\r\nplease"));
        const Respondedor respuestas;
        ImportarDocumento(c.ruta);
        ASSERT_EQ(respuestas.Textos().size(), 1);
        EXPECT_EQ(respuestas.Textos().first(), Warning(c.ruta, c.procesador));
        EXPECT_EQ(v->mTexto->Text(), QStringLiteral("keep me\r\nplease"));
        EsperarReposo();
    }
}

// While LibreOffice reads a .doc, the progress text and the hourglass show, the window keeps
// running its events, and clicks and drops are held off. A stand-in soffice waits until the
// test has seen all that.
// A stand-in soffice in the folder of `camino` that prints two lines once the file it
// returns exists (or after a minute).
QString SofficeQueEspera(const CaminoPropio& camino) {
    const QString listo = camino.Carpeta() + QStringLiteral("/listo");
    EscribirArchivo(camino.Carpeta() + QStringLiteral("/soffice"),
                    QStringLiteral("#!/bin/sh\nPATH=/usr/bin:/bin\nn=0\n"
                                   "while [ ! -f '%1' ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n+1)); done\n"
                                   "printf 'Uno\\nDos\\n'\n")
                        .arg(listo));
    QFile::setPermissions(camino.Carpeta() + QStringLiteral("/soffice"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return listo;
}

TEST_F(Importar, ProgresoSinCongelarMientrasLeeLibreOffice) {
    const CaminoPropio camino;
    const QString listo = SofficeQueEspera(camino);

    v->mTexto->SetText(QStringLiteral("before"));
    bool visto = false, etiqueta = false, cabecera = true, reloj = false, arrastre = true;
    QString progreso;
    QTimer sondeo;
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        if (visto || !v->lTextoProceso->isVisible()) return;
        visto = true;
        etiqueta = true;
        progreso = v->lTextoProceso->text();
        cabecera = v->lTexto->isVisible();
        reloj = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
        // The user's input is held off: New would ask a question, a drop would be taken.
        QTest::mouseClick(v->scbNuevo, Qt::LeftButton);
        QMimeData datos;
        datos.setUrls({QUrl::fromLocalFile(Fixture("utf8_bom.txt"))});
        QDragEnterEvent entrar(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(v->sctsPrincipal, &entrar);
        arrastre = entrar.isAccepted();
        EscribirArchivo(listo, QStringLiteral("go"));
    });
    sondeo.start(10);
    const Respondedor respuestas;
    ImportarDocumento(Copia("muestra.doc", QStringLiteral("lento.doc")));
    sondeo.stop();

    EXPECT_TRUE(visto);
    EXPECT_TRUE(etiqueta);
    EXPECT_EQ(progreso, QStringLiteral("Importing the document..."));
    EXPECT_FALSE(cabecera);
    EXPECT_TRUE(reloj);
    EXPECT_FALSE(arrastre);
    EXPECT_TRUE(respuestas.Textos().isEmpty()) << respuestas.Textos().join(u'|').toStdString();
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Uno\r\nDos"));
    EsperarReposo();
    // Input reaches the window again afterwards.
    QTest::qWait(50);
    EXPECT_EQ(respuestas.Textos().size(), 0);
}

// A box that comes up while the reader runs (the error message of the exception handler)
// can still be answered with the mouse.
TEST_F(Importar, UnaCajaDuranteLaLecturaSeContesta) {
    const CaminoPropio camino;
    const QString listo = SofficeQueEspera(camino);
    int resultado = -1;
    bool cerradaAMano = false;
    QTimer::singleShot(0, v, [&] {
        AlAparecerModal([&](QWidget* caja) {
            for (auto* boton : caja->findChildren<QAbstractButton*>())
                if (boton->text() == QStringLiteral("OK")) QTest::mouseClick(boton, Qt::LeftButton);
            // A box that did not take the click is closed here, so that the test ends.
            QTimer::singleShot(20000, caja, [&, caja] {
                cerradaAMano = true;
                if (auto* d = qobject_cast<QDialog*>(caja)) d->done(mrCancel);
            });
        });
        resultado = MensajeDlg(QStringLiteral("Something else"), mtError, mbOK, {QStringLiteral("OK")}, v);
        EscribirArchivo(listo, QStringLiteral("go"));
    });
    ImportarDocumento(Copia("muestra.doc", QStringLiteral("lento.doc")));
    EXPECT_EQ(resultado, mrOk);
    EXPECT_FALSE(cerradaAMano);
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Uno\r\nDos"));
    EsperarReposo();
}

// Binary content named as a word-processor document never reaches the memo, even with a
// LibreOffice that would read it as text; a text file named .doc is read as text.
TEST_F(Importar, ContenidoBinarioAvisaYTextoSeLee) {
    const CaminoPropio camino;
    EscribirArchivo(camino.Carpeta() + QStringLiteral("/soffice"),
                    QStringLiteral("#!/bin/sh\nPATH=/usr/bin:/bin\nhead -c 3000 /dev/urandom | tr -d '\\000'\n"));
    QFile::setPermissions(camino.Carpeta() + QStringLiteral("/soffice"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QRandomGenerator azar(7);
    QByteArray binario(20000, '\0');
    for (char& c : binario) c = char(azar.bounded(256));
    for (const QString& nombre : {QStringLiteral("azar.doc"), QStringLiteral("azar.docx")}) {
        SCOPED_TRACE(nombre.toStdString());
        const QString ruta = CarpetaUsuario + nombre;
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(binario);
        f.close();
        v->mTexto->SetText(QStringLiteral("keep me"));
        const Respondedor respuestas;
        ImportarDocumento(ruta);
        ASSERT_EQ(respuestas.Textos().size(), 1);
        EXPECT_EQ(respuestas.Textos().first(), Warning(ruta, true));
        EXPECT_EQ(v->mTexto->Text(), QStringLiteral("keep me"));
        EsperarReposo();
    }
    const Respondedor respuestas;
    ImportarDocumento(Copia("sin_marca_1252.txt", QStringLiteral("nota.doc")));
    EXPECT_TRUE(respuestas.Textos().isEmpty()) << respuestas.Textos().join(u'|').toStdString();
    EXPECT_EQ(v->mTexto->Text(), kTextoPlano);
    EsperarReposo();
}

// When LibreOffice runs out of time the warning says so, and blames neither a missing
// LibreOffice nor a damaged file.
TEST_F(Importar, PlazoAgotadoDiceQueTardoDemasiado) {
    const CaminoPropio camino;
    SofficeQueEspera(camino);  // never told to go on
    platform::FijarPlazoLibreOffice(1500);
    v->mTexto->SetText(QStringLiteral("keep me"));
    const Respondedor respuestas;
    const QString ruta = Copia("muestra.doc", QStringLiteral("lento.doc"));
    ImportarDocumento(ruta);
    platform::FijarPlazoLibreOffice(platform::kPlazoLibreOfficeMs);
    ASSERT_EQ(respuestas.Textos().size(), 1);
    EXPECT_EQ(respuestas.Textos().first(),
              QStringLiteral("The file ") + ruta + QStringLiteral(" could not be read. It took too long."));
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("keep me"));
    EsperarReposo();
}

TEST_F(Importar, DocDeWord97ConLibreOffice) {
    if (!HayLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    v->mTexto->SetText(QStringLiteral("before"));
    const Respondedor respuestas;
    ImportarDocumento(Copia("muestra.doc", QStringLiteral("muestra.doc")));
    EXPECT_TRUE(respuestas.Textos().isEmpty()) << respuestas.Textos().join(u'|').toStdString();
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Canción de año nuevo: ñandú, pingüino, Ærø.\r\n"
                                                "Antes\tdespués del tabulador.\r\n"
                                                "Primera línea\r\nsegunda línea del mismo párrafo.\r\n"
                                                "Título: Informe anual.\r\n"
                                                "Celda A1\r\nCelda B1\r\nCelda A2\r\nCelda B2\r\n"
                                                "Ancla final.\r\n"
                                                "Último párrafo."));
    EsperarReposo();
}

// A dropped document goes through the same import.
TEST_F(Importar, SoltarUnDocx) {
    const CaminoPropio sinLibreOffice;
    const QString ruta = Copia("muestra.docx", QStringLiteral("Soltado.DOCX"));
    v->mTexto->SetText(QStringLiteral("before"));
    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(ruta)});
    QDragEnterEvent entrar(QPoint(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->mTexto->viewport(), &entrar);
    ASSERT_TRUE(entrar.isAccepted());
    QDropEvent soltar(QPointF(10, 10), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(v->mTexto->viewport(), &soltar);
    const QString esperado = platform::LeerDocumentoProcesador(ruta);
    EXPECT_TRUE(Esperar([&] { return v->mTexto->Text() == esperado; }));
}

// The Import button with the real file dialog: its settings, filter and start folder.
class ImportarBoton : public Importar {
protected:
    // Clicks Import and runs `accion` on the dialog once its folder has been read.
    void Pulsar(const std::function<void(TfDlgExplorador*)>& accion) {
        bool actuo = false;
        AlAparecerModal(
            [&](QWidget* modal) {
                auto* d = qobject_cast<TfDlgExplorador*>(modal);
                ASSERT_NE(d, nullptr);
                ASSERT_TRUE(Esperar([d] { return d->scslvListaArchivos->Cargada(); }));
                accion(d);
                actuo = true;
                QApplication::processEvents();
                if (d->isVisible()) QTest::mouseClick(d->scbCancelar, Qt::LeftButton);
            },
            20000);
        QTest::mouseClick(v->scbImportar, Qt::LeftButton);
        EXPECT_TRUE(actuo);
        EXPECT_EQ(fDlgExplorador, nullptr);
    }

    int Entero(const QString& clave) {
        platform::IniFile ini(Ini());
        return ini.ReadInteger(SeccionConfig, clave, -1);
    }
    QString Texto(const QString& clave) {
        platform::IniFile ini(Ini());
        return ini.ReadString(SeccionConfig, clave, QStringLiteral("<none>"));
    }
};

TEST_F(ImportarBoton, TamanoSiempreCarpetaSoloConAceptar) {
    QTemporaryDir documentos;
    const QString carpeta = QFileInfo(documentos.path()).canonicalFilePath();
    EscribirArchivo(carpeta + QStringLiteral("/nota.txt"), QStringLiteral("Hola\nmundo"));
    v->mTexto->SetText(QStringLiteral("before"));

    // First time: default size, the filter of the four kinds, open mode, no preview, no format
    // row. Cancelled after a resize: the size is kept, the folder is not, the memo stays.
    Pulsar([&](TfDlgExplorador* d) {
        EXPECT_EQ(d->size(), QSize(600, 450));
        EXPECT_EQ(d->Caption(), QStringLiteral("Parlomir  .:.  Open file"));
        EXPECT_EQ(d->scbOK->text(), QStringLiteral("Open"));
        EXPECT_EQ(d->scfcbArchivoTipo->Filter(), FiltroImportacion());
        EXPECT_EQ(d->scfcbArchivoTipo->CurrentMask(), QStringLiteral("*.doc;*.docx;*.rtf;*.txt"));
        EXPECT_FALSE(d->scbPlay->isVisible());
        EXPECT_FALSE(d->scbStop->isVisible());
        EXPECT_FALSE(d->sccbArchivoFormato->isVisible());
        d->resize(700, 520);
        QTest::mouseClick(d->scbCancelar, Qt::LeftButton);
    });
    EXPECT_EQ(Entero(QStringLiteral("ExplorerWidth")), 700);
    EXPECT_EQ(Entero(QStringLiteral("ExplorerHeight")), 520);
    EXPECT_EQ(Texto(QStringLiteral("ExplorerTextFilePath")), QStringLiteral("<none>"));
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("before"));

    // The stored size comes back; a folder typed into the name field is opened and a file of
    // it confirmed: the folder is stored and the file imported.
    Pulsar([&](TfDlgExplorador* d) {
        EXPECT_EQ(d->size(), QSize(700, 520));
        d->resize(640, 470);
        d->sceArchivo->setText(carpeta + u'/');
        QTest::keyClick(d->sceArchivo, Qt::Key_Return);
        ASSERT_TRUE(Esperar([&] { return d->scslvListaArchivos->GetSelectedPath() == carpeta; }));
        d->sceArchivo->setText(QStringLiteral("nota.txt"));
        QTest::mouseClick(d->scbOK, Qt::LeftButton);
    });
    EXPECT_EQ(Entero(QStringLiteral("ExplorerWidth")), 640);
    EXPECT_EQ(Entero(QStringLiteral("ExplorerHeight")), 470);
    EXPECT_EQ(Texto(QStringLiteral("ExplorerTextFilePath")), carpeta + u'/');
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Hola\r\nmundo"));

    // The next dialog opens in that folder; Esc keeps the folder and stores the size.
    QString inicio;
    Pulsar([&](TfDlgExplorador* d) {
        inicio = d->scslvListaArchivos->GetSelectedPath();
        d->resize(610, 460);
        QTest::keyClick(d->sceArchivo, Qt::Key_Escape);
    });
    EXPECT_EQ(inicio, carpeta);
    EXPECT_EQ(Entero(QStringLiteral("ExplorerWidth")), 610);
    EXPECT_EQ(Entero(QStringLiteral("ExplorerHeight")), 460);
    EXPECT_EQ(Texto(QStringLiteral("ExplorerTextFilePath")), carpeta + u'/');
    EXPECT_EQ(v->mTexto->Text(), QStringLiteral("Hola\r\nmundo"));
}

// The dialog's name field carries the main window's edit menu, and its commands act on it.
TEST_F(ImportarBoton, MenuDeEdicionEnElNombre) {
    QWidget* componente = nullptr;
    bool seleccionarTodo = false;
    QString seleccion;
    Pulsar([&](TfDlgExplorador* d) {
        d->sceArchivo->setText(QStringLiteral("informe.txt"));
        d->sceArchivo->deselect();
        QTimer menu;
        QObject::connect(&menu, &QTimer::timeout, [&] {
            if (QApplication::activePopupWidget() != v->pmEdicion) return;
            menu.stop();
            componente = ui::PopupComponent(v->pmEdicion);
            seleccionarTodo = v->miEdicionSelTodo->isEnabled();
            v->pmEdicion->close();
            v->miEdicionSelTodo->trigger();
        });
        menu.start(10);
        emit d->sceArchivo->customContextMenuRequested(QPoint(5, 5));
        seleccion = d->sceArchivo->selectedText();
        EXPECT_EQ(componente, d->sceArchivo);
    });
    EXPECT_TRUE(seleccionarTodo);
    EXPECT_EQ(seleccion, QStringLiteral("informe.txt"));
}
