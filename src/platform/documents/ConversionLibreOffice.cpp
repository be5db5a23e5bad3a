#include "platform/documents/ConversionLibreOffice.h"

#include "platform/text/TextoArchivo.h"
#include "platform/vcl/Excepciones.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

// More text than this is not a document a person reads aloud; it stops a runaway process.
constexpr qint64 kSalidaMaxima = 256LL * 1024 * 1024;
constexpr qint64 kErroresMaximos = 64 * 1024;

[[noreturn]] void Fallo(const QString& ruta, const QString& motivo) {
    throw vcl::Exception(QStringLiteral("LibreOffice could not read \"%1\": %2").arg(ruta, motivo));
}

// Stops soffice and everything it started: the launcher runs the office in a child process,
// so the whole process group goes.
void Detener(QProcess& proceso) {
    const qint64 pid = proceso.processId();
    if (pid > 0) ::kill(-static_cast<pid_t>(pid), SIGKILL);
    proceso.kill();
    proceso.waitForFinished(10000);
}

QString TextoDeSalida(const QByteArray& bytes) {
    QString texto = DecodificarTexto(bytes);
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    // Each paragraph ends in a line feed and one more closes the text; neither is a line
    // of its own.
    for (int i = 0; i < 2 && texto.endsWith(u'\n'); ++i) texto.chop(1);
    texto.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return texto;
}

}  // namespace

QString LeerConLibreOffice(const QString& ruta, FiltroLibreOffice filtro, int limiteMs) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        throw vcl::Exception(QStringLiteral("LibreOffice is not installed (soffice is not in PATH), so \"%1\" cannot be read.").arg(ruta));
    const QFileInfo info(ruta);
    if (!info.isFile() || !info.isReadable()) Fallo(ruta, QStringLiteral("the file cannot be opened."));

    QTemporaryDir perfil;
    if (!perfil.isValid()) Fallo(ruta, QStringLiteral("no temporary folder for its profile."));

    QStringList argumentos{QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(perfil.path()).toString(),
                           QStringLiteral("--headless"), QStringLiteral("--norestore"),
                           QStringLiteral("--nolockcheck"), QStringLiteral("--nodefault"),
                           QStringLiteral("--nologo")};
    if (filtro == FiltroLibreOffice::Word97) argumentos << QStringLiteral("--infilter=MS Word 97");
    argumentos << QStringLiteral("--cat") << info.absoluteFilePath();

    QProcess proceso;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    // The text comes out in the locale's encoding: ask for UTF-8.
    entorno.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    entorno.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    proceso.setProcessEnvironment(entorno);
    proceso.setChildProcessModifier([] { ::setpgid(0, 0); });
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.start(soffice, argumentos, QIODevice::ReadOnly);
    if (!proceso.waitForStarted(30000)) {
        const QString error = proceso.errorString();
        Detener(proceso);
        Fallo(ruta, error);
    }

    const QDeadlineTimer plazo(limiteMs);
    QByteArray salida, errores;
    while (proceso.state() != QProcess::NotRunning) {
        if (plazo.hasExpired()) {
            Detener(proceso);
            Fallo(ruta, QStringLiteral("it took longer than %1 seconds.").arg(limiteMs / 1000));
        }
        const int espera = int(std::min<qint64>(200, std::max<qint64>(1, plazo.remainingTime())));
        if (!proceso.waitForReadyRead(espera)) proceso.waitForFinished(espera);
        salida += proceso.readAllStandardOutput();
        errores += proceso.readAllStandardError().left(kErroresMaximos);
        if (salida.size() > kSalidaMaxima) {
            Detener(proceso);
            Fallo(ruta, QStringLiteral("the text is too large."));
        }
        if (errores.size() > kErroresMaximos) errores = errores.right(kErroresMaximos);
    }
    salida += proceso.readAllStandardOutput();
    errores += proceso.readAllStandardError().left(kErroresMaximos);

    if (proceso.exitStatus() != QProcess::NormalExit || proceso.exitCode() != 0)
        Fallo(ruta, QStringLiteral("soffice ended with an error (%1).").arg(QString::fromLocal8Bit(errores).trimmed()));
    // soffice reports a document it cannot load on its error output and still ends with 0.
    for (const QByteArray& linea : errores.split('\n')) {
        if (linea.startsWith("Error:")) Fallo(ruta, QString::fromLocal8Bit(linea.mid(6)).trimmed());
    }
    return TextoDeSalida(salida);
}

}  // namespace platform
