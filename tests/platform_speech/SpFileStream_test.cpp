// WAV export through SpFileStream: the 18 mono formats (header read back and checked by
// sox), and an existing file that survives every failed export.
#include "AyudaVoz.h"
#include "platform/audio/ArchivoWav.h"
#include "platform/files/ErrorArchivo.h"
#include "platform/vcl/Excepciones.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <cerrno>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using platform::SpFileStream;
using platform::SpVoice;

namespace {

const QString Texto = QStringLiteral(
    "<volume level=\"100\"><rate speed=\"0\"><pitch middle=\"0\">Exporting a short sentence to a file."
    "</pitch></rate></volume>");

void Exportar(SpVoice& voz, const QString& archivo, int tipo, const QString& texto = Texto) {
    SpFileStream flujo;
    flujo.Format.Type = tipo;
    flujo.Open(archivo, platform::SSFMCreateForWrite, true);
    voz.SetAudioOutputStream(&flujo);
    try {
        voz.Speak(texto, platform::SVSFDefault);
    } catch (...) {
        voz.SetAudioOutputStream(nullptr);
        flujo.Close();
        throw;
    }
    voz.SetAudioOutputStream(nullptr);
    flujo.Close();
}

QByteArray Contenido(const QString& archivo) {
    QFile f(archivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Only the target may be left in the folder: no temporary file stays behind.
QStringList ArchivosEn(const QString& carpeta) {
    return QDir(carpeta).entryList(QDir::Files | QDir::Hidden);
}

}  // namespace

TEST(SpFileStream, AllEighteenMonoFormats) {
    prueba::UsarSalidaNula(0);
    QTemporaryDir dir;
    SpVoice voz;
    const int frecuencias[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    double segundosReferencia = 0;
    const bool haySox = !QStandardPaths::findExecutable(QStringLiteral("soxi")).isEmpty();
    for (int indice : {9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17}) {
        const int tipo = 4 + 2 * indice;
        SCOPED_TRACE(tipo);
        const QString archivo = dir.filePath(QStringLiteral("f%1.wav").arg(tipo));
        Exportar(voz, archivo, tipo);

        platform::audio::FormatoWav f;
        ASSERT_TRUE(platform::audio::LeerFormatoWav(archivo, f));
        EXPECT_EQ(f.frecuencia, frecuencias[indice / 2]);
        EXPECT_EQ(f.bits, indice % 2 ? 16 : 8);
        EXPECT_EQ(f.canales, 1);
        EXPECT_EQ(f.etiqueta, 1);
        const QByteArray bytes = Contenido(archivo);
        const qint64 datos = f.bytesDatos;
        EXPECT_EQ(bytes.size(), 44 + datos + (datos & 1));
        EXPECT_EQ(qFromLittleEndian<quint32>(bytes.constData() + 4), quint32(bytes.size() - 8));
        EXPECT_EQ(datos % (f.bits / 8), 0);
        // The same speech lasts the same time in every format.
        const double segundos = double(datos) / (f.bits / 8) / f.frecuencia;
        if (segundosReferencia == 0) segundosReferencia = segundos;
        EXPECT_NEAR(segundos, segundosReferencia, 0.02 * segundosReferencia);
        EXPECT_GT(segundos, 1.0);
        if (f.bits == 8) {
            // Unsigned samples: the silence before the speech sits at 128.
            const auto primera = static_cast<uint8_t>(bytes.at(44));
            EXPECT_NEAR(primera, 128, 2);
        }
        if (haySox) {
            QProcess soxi;
            soxi.start(QStringLiteral("soxi"), {QStringLiteral("-r"), archivo});
            ASSERT_TRUE(soxi.waitForFinished(20000));
            EXPECT_EQ(soxi.exitCode(), 0) << soxi.readAllStandardError().toStdString();
            EXPECT_EQ(soxi.readAllStandardOutput().trimmed().toInt(), f.frecuencia);
            QProcess sox;   // sox reads the whole file without complaint
            sox.start(QStringLiteral("sox"), {archivo, QStringLiteral("-n"), QStringLiteral("stat")});
            ASSERT_TRUE(sox.waitForFinished(20000));
            EXPECT_EQ(sox.exitCode(), 0);
            EXPECT_FALSE(sox.readAllStandardError().contains("WARN")) << archivo.toStdString();
        }
    }
    EXPECT_EQ(ArchivosEn(dir.path()).size(), 18);
}

TEST(SpFileStream, DefaultTypeAndBadTypes) {
    prueba::UsarSalidaNula(0);
    QTemporaryDir dir;
    SpVoice voz;
    Exportar(voz, dir.filePath(QStringLiteral("d.wav")), -1);
    platform::audio::FormatoWav f;
    ASSERT_TRUE(platform::audio::LeerFormatoWav(dir.filePath(QStringLiteral("d.wav")), f));
    EXPECT_EQ(f.frecuencia, 22050);
    EXPECT_EQ(f.bits, 16);
    for (int malo : {0, 5, 39, 40, 65, 3}) {
        SpFileStream flujo;
        flujo.Format.Type = malo;
        EXPECT_THROW(flujo.Open(dir.filePath(QStringLiteral("x.wav")), 3, true), vcl::Exception) << malo;
    }
    SpFileStream lectura;
    EXPECT_THROW(lectura.Open(dir.filePath(QStringLiteral("d.wav")), platform::SSFMOpenForRead), vcl::Exception);
}

TEST(SpFileStream, AFailedExportKeepsTheExistingFile) {
    prueba::UsarSalidaNula(0);
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("keep.wav"));
    const QByteArray original("existing content that must survive");
    {
        QFile f(archivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original);
    }
    SpVoice voz;

    // Markup that is not well formed: Speak raises, Close does not replace the file.
    EXPECT_THROW(Exportar(voz, archivo, 22, QStringLiteral("<volume level=\"5\">broken</rate>")), vcl::Exception);
    EXPECT_EQ(Contenido(archivo), original);

    // A format the engine refuses, and a folder that does not exist.
    EXPECT_THROW(Exportar(voz, archivo, 7), vcl::Exception);
    EXPECT_THROW(Exportar(voz, dir.filePath(QStringLiteral("missing/x.wav")), 22), vcl::EFileError);

    // A stream given up without Close.
    {
        SpFileStream flujo;
        flujo.Open(archivo, 3, true);
        voz.SetAudioOutputStream(&flujo);
        voz.Speak(Texto);
        voz.SetAudioOutputStream(nullptr);
    }
    EXPECT_EQ(Contenido(archivo), original);

    // The disk fills up while writing (a file size limit stands in for it).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    rlimit limite = antes;
    limite.rlim_cur = 20000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    QString mensaje;
    int codigo = 0;
    try {
        Exportar(voz, archivo, 22);
    } catch (const vcl::Exception& e) {
        mensaje = e.Message();
        if (const auto* archivo = dynamic_cast<const platform::EErrorArchivo*>(&e)) codigo = archivo->Codigo();
    }
    setrlimit(RLIMIT_FSIZE, &antes);
    // The limit cuts a write short, then refuses the next one: the system's reason is kept.
    EXPECT_TRUE(mensaje.contains(QStringLiteral("keep.wav"))) << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains(QStringLiteral("File too large"))) << mensaje.toStdString();
    EXPECT_EQ(codigo, EFBIG);
    EXPECT_EQ(Contenido(archivo), original);
    EXPECT_EQ(ArchivosEn(dir.path()), QStringList{QStringLiteral("keep.wav")});

    // And a good export does replace it.
    Exportar(voz, archivo, 22);
    EXPECT_TRUE(Contenido(archivo).startsWith("RIFF"));
    EXPECT_EQ(ArchivosEn(dir.path()), QStringList{QStringLiteral("keep.wav")});
}

TEST(SpFileStream, AFullDiskIsReportedWithTheSystemsReason) {
    prueba::UsarSalidaNula(0);
    // /dev/full refuses every write with "No space left on device", as a full disk does; a
    // device is written in place, so it stays what it is.
    struct stat info {};
    ASSERT_TRUE(lstat("/dev/full", &info) == 0 && S_ISCHR(info.st_mode));
    QTemporaryDir dir;
    const QString enlace = dir.filePath(QStringLiteral("full.wav"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), enlace));
    SpVoice voz;
    for (int tipo : {22, 4, 38}) {
        SCOPED_TRACE(tipo);
        QString mensaje;
        int codigo = 0;
        try {
            Exportar(voz, enlace, tipo);
        } catch (const vcl::Exception& e) {
            mensaje = e.Message();
            if (const auto* archivo = dynamic_cast<const platform::EErrorArchivo*>(&e)) codigo = archivo->Codigo();
        }
        EXPECT_EQ(codigo, ENOSPC);
        EXPECT_TRUE(mensaje.contains(QStringLiteral("No space left on device"))) << mensaje.toStdString();
        EXPECT_FALSE(mensaje.contains(QStringLiteral("Unknown error"))) << mensaje.toStdString();
    }
    EXPECT_TRUE(lstat("/dev/full", &info) == 0 && S_ISCHR(info.st_mode));
    EXPECT_TRUE(QFileInfo(enlace).isSymLink());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("full.wav")});
}

TEST(SpFileStream, CloseWaitsForAnAsynchronousSpeech) {
    prueba::UsarSalidaNula(0);
    QTemporaryDir dir;
    SpVoice voz;
    Exportar(voz, dir.filePath(QStringLiteral("sync.wav")), 22);
    SpFileStream flujo;
    flujo.Open(dir.filePath(QStringLiteral("async.wav")), 3, true);
    voz.SetAudioOutputStream(&flujo);
    voz.Speak(Texto, platform::SVSFlagsAsync);
    voz.SetAudioOutputStream(nullptr);
    flujo.Close();
    // The whole speech is in the file (espeak-ng's output varies by a few samples).
    const qsizetype completo = Contenido(dir.filePath(QStringLiteral("sync.wav"))).size();
    EXPECT_NEAR(Contenido(dir.filePath(QStringLiteral("async.wav"))).size(), completo, completo / 100);
}
