// WAV export from the main window: the file dialog chooses name and format, the memo's whole
// text is written in that format, the settings remember folder, format and dialog size, an
// existing file is replaced only after a Yes, and a failed export is reported and survived.
#include "EntornoHabla.h"
#include "file_dialog/DlgExplorador.h"
#include "file_dialog/ListaArchivos.h"
#include "platform/text/IniFile.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using namespace prueba;

namespace {

QByteArray Contenido(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Cabecera {
    int canales = 0;
    int frecuencia = 0;
    int bits = 0;
    int muestras = 0;
};

Cabecera LeerCabecera(const QByteArray& wav) {
    Cabecera c;
    if (wav.size() < 44 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return c;
    const auto* d = reinterpret_cast<const uchar*>(wav.constData());
    c.canales = qFromLittleEndian<quint16>(d + 22);
    c.frecuencia = int(qFromLittleEndian<quint32>(d + 24));
    c.bits = qFromLittleEndian<quint16>(d + 34);
    c.muestras = int(qFromLittleEndian<quint32>(d + 40)) / (c.bits / 8);
    return c;
}

}  // namespace

class ExportarVentana : public EntornoHabla {
protected:
    void SetUp() override {
        PrepararHabla();
        ASSERT_TRUE(salida.isValid());
        carpeta = QFileInfo(salida.path()).canonicalFilePath() + u'/';
        EscribirArchivo(Ini(), QStringLiteral("[Default]\nExplorerAudioFilePath=") + carpeta + u'\n');
        v = Crear();
        v->mTexto->SetText(QStringLiteral("Hello there.\r\nThis is the whole text."));
    }

    // Export, answering the file dialog with a name and a format (-1: as it stands) and,
    // when `pregunta` is not 0, the question that follows with that modal result.
    void Exportar(const QString& nombre, int formato, int pregunta = 0) {
        dialogo = false;
        AlAparecerModal(
            [=, this](QWidget* modal) {
                auto* d = qobject_cast<TfDlgExplorador*>(modal);
                ASSERT_NE(d, nullptr);
                dialogo = true;
                ASSERT_TRUE(EsperarQue([d] { return d->scslvListaArchivos->Cargada(); }, 20000));
                formatoInicial = d->sccbArchivoFormato->currentIndex();
                d->sceArchivo->setText(nombre);
                if (formato >= 0) d->sccbArchivoFormato->setCurrentIndex(formato);
                QTest::mouseClick(d->scbOK, Qt::LeftButton);
                if (pregunta) PulsarResultadoEnModal(pregunta);
            },
            20000);
        QTest::mouseClick(v->scbGuardar, Qt::LeftButton);
        EXPECT_TRUE(dialogo);
    }

    // Export into an existing file `nombre`: Yes to replacing it, then OK to the warning
    // that follows.
    void ReemplazarYAceptarElAviso(const QString& nombre) {
        AlAparecerModal(
            [nombre](QWidget* modal) {
                auto* d = qobject_cast<TfDlgExplorador*>(modal);
                if (!d) return;
                EsperarQue([d] { return d->scslvListaArchivos->Cargada(); }, 20000);
                d->sceArchivo->setText(nombre);
                QTest::mouseClick(d->scbOK, Qt::LeftButton);
                AlAparecerModal([](QWidget* pregunta) {
                    for (auto* b : pregunta->findChildren<QAbstractButton*>())
                        if (b->property("ModalResult").toInt() == mrYes) {
                            PulsarResultadoEnModal(mrOk);
                            b->click();
                        }
                });
            },
            20000);
        QTest::mouseClick(v->scbGuardar, Qt::LeftButton);
    }

    QString Ajuste(const char* clave) const {
        return platform::IniFile(Ini()).ReadString(QStringLiteral("Default"), QString::fromLatin1(clave), {});
    }

    QTemporaryDir salida;
    QString carpeta;
    TfVnPrincipal* v = nullptr;
    bool dialogo = false;
    int formatoInicial = -2;
};

TEST_F(ExportarVentana, CadaFormatoDaSuFrecuenciaYSusBitsYSeIgnoraLaSeleccion) {
    struct Caso {
        int indice;
        int frecuencia;
        int bits;
    } casos[] = {{0, 8000, 8}, {9, 22050, 16}, {14, 44100, 8}, {17, 48000, 16}};
    int anterior = 9;   // the default format at the first export
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.indice);
        const QString nombre = QStringLiteral("voz%1").arg(c.indice);
        Exportar(nombre, c.indice);
        EXPECT_EQ(formatoInicial, anterior);   // the box shows the format stored last time
        const Cabecera h = LeerCabecera(Contenido(carpeta + nombre + QStringLiteral(".wav")));
        EXPECT_EQ(h.canales, 1);
        EXPECT_EQ(h.frecuencia, c.frecuencia);
        EXPECT_EQ(h.bits, c.bits);
        // Seconds of speech, not a stub: the text takes more than one second to say.
        EXPECT_GT(h.muestras, c.frecuencia);
        EXPECT_EQ(Ajuste("WavFormat"), QString::number(c.indice));
        EXPECT_EQ(Ajuste("ExplorerAudioFilePath"), carpeta);
        anterior = c.indice;
    }
    EXPECT_FALSE(Ajuste("ExplorerWidth").isEmpty());
    EXPECT_FALSE(Ajuste("ExplorerHeight").isEmpty());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(v->spvVoz->AudioOutputStream(), nullptr);

    // A selection changes nothing: the whole text goes into the file, and stays selected.
    v->mTexto->Seleccionar(0, 5);
    Exportar(QStringLiteral("seleccion"), 9);
    // (The selection alone, "Hello", would take a fraction of the whole text's length.)
    const int todo = LeerCabecera(Contenido(carpeta + QStringLiteral("voz9.wav"))).muestras;
    EXPECT_NEAR(LeerCabecera(Contenido(carpeta + QStringLiteral("seleccion.wav"))).muestras, todo, todo / 50);
    EXPECT_EQ(v->mTexto->SelLength(), 5);
}

TEST_F(ExportarVentana, NoAlReemplazarGuardaCarpetaYFormatoPeroNoEscribe) {
    const QString archivo = carpeta + QStringLiteral("old.wav");
    EscribirArchivo(archivo, QStringLiteral("old sound"));
    Exportar(QStringLiteral("old.wav"), 3, mrNo);
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("The file\r\n") + archivo + QStringLiteral("\r\nalready exists.\r\nReplace it?"));
    EXPECT_EQ(Contenido(archivo), QByteArray("old sound"));
    EXPECT_EQ(Ajuste("WavFormat"), QStringLiteral("3"));
    EXPECT_EQ(Ajuste("ExplorerAudioFilePath"), carpeta);

    // Yes replaces it.
    Exportar(QStringLiteral("old.wav"), -1, mrYes);
    EXPECT_EQ(LeerCabecera(Contenido(archivo)).frecuencia, 11025);
}

TEST_F(ExportarVentana, UnaExportacionFallidaAvisaConservaElArchivoYSeSigueHablando) {
    const QString archivo = carpeta + QStringLiteral("keep.wav");
    EscribirArchivo(archivo, QStringLiteral("keep this"));
    QString texto;
    for (int i = 0; i < 10; ++i) texto += QStringLiteral("A long text that fills more than the disk can hold. ");
    v->mTexto->SetText(texto);

    // The disk fills up while writing (a file size limit stands in for a full or unwritable
    // disk, which file permissions cannot give a test that may run as root).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    rlimit limite = antes;
    limite.rlim_cur = 30000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    ReemplazarYAceptarElAviso(QStringLiteral("keep.wav"));
    setrlimit(RLIMIT_FSIZE, &antes);

    // The limit cuts a write short and refuses the next: its reason is named, not lost.
    EXPECT_EQ(UltimoTextoModal().toStdString(),
              ("The sound file\r\n" + archivo + "\r\ncould not be written.\r\n\r\nSystem error EFBIG.").toStdString());
    EXPECT_EQ(Contenido(archivo), QByteArray("keep this"));
    EXPECT_EQ(QDir(carpeta).entryList(QDir::Files), QStringList{QStringLiteral("keep.wav")});
    EXPECT_EQ(v->spvVoz->AudioOutputStream(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(v->Terminando());

    // Speaking goes on to the device.
    int palabras = 0;
    QObject::connect(v->spvVoz, &platform::SpVoice::Word, v, [&](int, const QVariant&, int, int) { ++palabras; });
    v->mTexto->SetText(QStringLiteral("Still speaking."));
    QTest::mouseClick(v->scbHablar, Qt::LeftButton);
    ASSERT_TRUE(EsperarQue([&] { return EnReposo(v); }));
    EXPECT_EQ(palabras, 2);
}

TEST_F(ExportarVentana, UnDiscoLlenoSeAvisaConSuMotivoEnElIdiomaDeLaInterfaz) {
    // The interface in Spanish: the warning and its reason come from the language texts.
    *TextosIdioma = platform::DividirLineas(QString::fromUtf8("ExportError=No se ha podido escribir el archivo de sonido^[FILE]\n"
                                                             "ErrorDiskFull=No queda espacio en el dispositivo.\n")) +
                    *TextosIdioma;
    // /dev/full refuses every write as a full disk does.
    struct stat info {};
    ASSERT_TRUE(lstat("/dev/full", &info) == 0 && S_ISCHR(info.st_mode));
    const QString archivo = carpeta + QStringLiteral("full.wav");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), archivo));

    ReemplazarYAceptarElAviso(QStringLiteral("full.wav"));
    EXPECT_EQ(UltimoTextoModal().toStdString(),
              ("No se ha podido escribir el archivo de sonido\r\n" + archivo + "\r\n\r\nNo queda espacio en el dispositivo.")
                  .toStdString());
    EXPECT_TRUE(lstat("/dev/full", &info) == 0 && S_ISCHR(info.st_mode));
    EXPECT_EQ(QDir(carpeta).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("full.wav")});
    EXPECT_EQ(v->spvVoz->AudioOutputStream(), nullptr);
}

TEST_F(ExportarVentana, SinVozNoSeExporta) {
    VozSeleccionada = {};
    PulsarResultadoEnModal(mrOk);
    QTest::mouseClick(v->scbGuardar, Qt::LeftButton);
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("No voice is installed."));
    EXPECT_TRUE(QDir(carpeta).entryList(QDir::Files).isEmpty());
}
