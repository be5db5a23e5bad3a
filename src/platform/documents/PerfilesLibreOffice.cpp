/*
 * Creates a LibreOffice profile folder for each conversion in the temporary folder, and later
 * removes folders that dead processes left behind. Each folder's name carries the id of the
 * process that made it. BorrarPerfilesAbandonados reads that id back and checks it with
 * ProcesoVivo, then searches every visible command line from LineasDeOrdenes before it deletes
 * anything.
 */
#include "platform/documents/PerfilesLibreOffice.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

const QString kPrefijo = QStringLiteral("parlomir-soffice-");

// Alive and not a zombie waiting to be reaped.
bool ProcesoVivo(qint64 pid) {
    // The id must survive conversion to pid_t unchanged; signal 0 only tests whether the process
    // exists, and EPERM still means it exists under another user.
    if (pid <= 0 || pid != qint64(pid_t(pid))) return false;
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM) return false;
    QFile estado(QStringLiteral("/proc/%1/stat").arg(pid));
    // When /proc cannot be read, the process is taken as alive and its folder is kept.
    if (!estado.open(QIODevice::ReadOnly)) return true;
    const QByteArray linea = estado.readAll();
    const qsizetype cierre = linea.lastIndexOf(')');
    // The state letter follows ") " after the name, which may itself contain parentheses, so the
    // last ')' is used: in "812 (a) b) Z 1" the letter is Z.
    return cierre < 0 || linea.mid(cierre + 2, 1) != "Z";
}

// The command lines of every process that can be seen, arguments separated by NULs.
QList<QByteArray> LineasDeOrdenes() {
    QList<QByteArray> lineas;
    QDirIterator procesos(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (procesos.hasNext()) {
        const QString carpeta = procesos.next();
        bool numero = false;
        procesos.fileName().toLongLong(&numero);
        // Only numeric entries under /proc are processes.
        if (!numero) continue;
        QFile orden(carpeta + QStringLiteral("/cmdline"));
        if (orden.open(QIODevice::ReadOnly)) lineas << orden.readAll();
    }
    return lineas;
}

}  // namespace

std::unique_ptr<QTemporaryDir> NuevoPerfilLibreOffice() {
    auto perfil = std::make_unique<QTemporaryDir>(QDir::tempPath() + u'/' + kPrefijo +
                                                  QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    if (!perfil->isValid()) return nullptr;
    return perfil;
}

void BorrarPerfilesAbandonados() {
    static const QRegularExpression nombre(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(kPrefijo) + QStringLiteral("([0-9]+)-[A-Za-z0-9]{6}")));
    const QString temporal = QDir::tempPath();
    QList<QByteArray> ordenes;
    bool ordenesLeidas = false;
    QDirIterator entradas(temporal, {kPrefijo + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entradas.hasNext()) {
        const QString ruta = entradas.next();
        const QRegularExpressionMatch coincidencia = nombre.match(entradas.fileName());
        if (!coincidencia.hasMatch()) continue;
        struct stat datos {};
        // lstat does not follow links, so a symbolic link with a profile's name fails S_ISDIR and
        // is left alone.
        if (::lstat(QFile::encodeName(ruta).constData(), &datos) != 0) continue;
        if (!S_ISDIR(datos.st_mode) || datos.st_uid != ::geteuid()) continue;
        if (ProcesoVivo(coincidencia.captured(1).toLongLong())) continue;
        // Command lines are read at most once per call, and only when a folder of a dead process
        // turns up.
        if (!ordenesLeidas) {
            ordenes = LineasDeOrdenes();
            ordenesLeidas = true;
        }
        // LibreOffice is given the folder as a URL.
        const QByteArray camino = QFile::encodeName(ruta), url = QUrl::fromLocalFile(ruta).toEncoded();
        bool usada = false;
        for (const QByteArray& orden : ordenes) usada = usada || orden.contains(camino) || orden.contains(url);
        if (!usada) QDir(ruta).removeRecursively();
    }
}

}  // namespace platform
