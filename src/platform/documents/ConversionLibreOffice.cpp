#include "platform/documents/ConversionLibreOffice.h"

#include "platform/documents/PerfilesLibreOffice.h"
#include "platform/text/TextoArchivo.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {

namespace {

// More text than this is not a document a person reads aloud; it stops a runaway process.
constexpr qint64 kSalidaMaxima = 256LL * 1024 * 1024;
constexpr qint64 kErroresMaximos = 64 * 1024;

std::atomic<int> plazoMs{kPlazoLibreOfficeMs};

// soffice is started by a small shell that leads the process group: the launcher runs the
// office itself as a child of its own, which a signal to the launcher alone would leave
// running. When this process dies the shell is told (SIGTERM, asked for right after the fork)
// and kills the whole group. Its exit status is soffice's.
const QString kGuardian = QStringLiteral("trap 'kill -9 0' TERM\n\"$0\" \"$@\" &\nwait $!\n");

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

void FijarPlazoLibreOffice(int ms) { plazoMs = ms; }

int PlazoLibreOffice() { return plazoMs; }

QString LeerConLibreOffice(const QString& ruta, FiltroLibreOffice filtro, int limiteMs) {
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        throw vcl::Exception(QStringLiteral("LibreOffice is not installed (soffice is not in PATH), so \"%1\" cannot be read.").arg(ruta));
    const QFileInfo info(ruta);
    if (!info.isFile() || !info.isReadable()) Fallo(ruta, QStringLiteral("the file cannot be opened."));
    if (limiteMs < 0) limiteMs = PlazoLibreOffice();

    BorrarPerfilesAbandonados();
    const std::unique_ptr<QTemporaryDir> perfil = NuevoPerfilLibreOffice();
    if (!perfil) Fallo(ruta, QStringLiteral("no temporary folder for its profile."));

    QStringList argumentos{QStringLiteral("-c"), kGuardian, soffice,
                           QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(perfil->path()).toString(),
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
    const pid_t padre = ::getpid();
    proceso.setChildProcessModifier([padre] {
        ::setpgid(0, 0);
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // This process may have died before the request was made.
        if (::getppid() != padre) ::_exit(127);
    });
    proceso.setStandardInputFile(QProcess::nullDevice());
    proceso.start(QStringLiteral("/bin/sh"), argumentos, QIODevice::ReadOnly);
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
            throw ETiempoAgotado(QStringLiteral("LibreOffice could not read \"%1\" within %2 ms.").arg(ruta).arg(limiteMs));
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
