// Running LibreOffice as a separate process: its output, its failures and its time limit,
// checked with stand-in soffice scripts put first in PATH.
#include "platform/documents/ConversionLibreOffice.h"
#include "platform/documents/PerfilesLibreOffice.h"
#include "platform/vcl/Excepciones.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

using platform::LeerConLibreOffice;

namespace {

class SofficeFalso : public ::testing::Test {
protected:
    void SetUp() override {
        anterior_ = qgetenv("PATH");
        qputenv("PATH", carpeta_.path().toLocal8Bit() + ":/usr/bin:/bin");
        documento_ = carpeta_.filePath(QStringLiteral("doc.doc"));
        QFile f(documento_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    void TearDown() override { qputenv("PATH", anterior_); }

    void Guion(const QByteArray& cuerpo) {
        QFile f(carpeta_.filePath(QStringLiteral("soffice")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + cuerpo + "\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QTemporaryDir carpeta_;
    QString documento_;
    QByteArray anterior_;
};

// Alive and not a zombie.
bool Vivo(pid_t pid) {
    if (::kill(pid, 0) != 0) return false;
    QFile estado(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!estado.open(QIODevice::ReadOnly)) return false;
    const QByteArray linea = estado.readAll();
    return linea.mid(linea.lastIndexOf(')') + 2, 1) != "Z";
}

// Polls until the process is gone; false when it is still there after half a minute.
bool Desaparece(pid_t pid) {
    QDeadlineTimer plazo(30000);
    while (Vivo(pid) && !plazo.hasExpired()) QThread::msleep(20);
    return !Vivo(pid);
}

// TMPDIR pointing at a folder of our own while it lives.
class TemporalPropio {
public:
    TemporalPropio() : anterior_(qgetenv("TMPDIR")) { qputenv("TMPDIR", carpeta_.path().toLocal8Bit()); }
    ~TemporalPropio() {
        if (anterior_.isNull()) qunsetenv("TMPDIR");
        else qputenv("TMPDIR", anterior_);
    }
    QString Ruta(const QString& nombre) const { return carpeta_.filePath(nombre); }
    QStringList Perfiles() const { return QDir(carpeta_.path()).entryList({QStringLiteral("parlomir-soffice-*")}); }

private:
    QTemporaryDir carpeta_;
    QByteArray anterior_;
};

// The pid of a process that has ended and been reaped.
pid_t PidMuerto() {
    QProcess p;
    p.start(QStringLiteral("/bin/true"), {});
    EXPECT_TRUE(p.waitForStarted());
    const pid_t pid = pid_t(p.processId());
    EXPECT_TRUE(p.waitForFinished());
    return pid;
}

}  // namespace

TEST_F(SofficeFalso, OutputBecomesCrLfTextWithoutTheClosingLineFeeds) {
    // The marked UTF-8 that soffice writes under a UTF-8 locale; every paragraph ends in LF
    // and one more LF closes the output.
    Guion("printf '\\357\\273\\277Ca\\303\\261a\\n\\tx\\n\\nfin\\n\\n'");
    EXPECT_EQ(LeerConLibreOffice(documento_), QStringLiteral("Caña\r\n\tx\r\n\r\nfin"));
    // The arguments: a private profile, headless, the filter asked for, then --cat and the file.
    Guion("for a in \"$@\"; do echo \"$a\"; done; echo \"$LC_ALL\"");
    const QStringList argumentos = LeerConLibreOffice(documento_, platform::FiltroLibreOffice::Word97).split(QStringLiteral("\r\n"));
    ASSERT_GE(argumentos.size(), 4);
    EXPECT_TRUE(argumentos.first().startsWith(QStringLiteral("-env:UserInstallation=file:///")));
    EXPECT_TRUE(argumentos.contains(QStringLiteral("--headless")));
    EXPECT_TRUE(argumentos.contains(QStringLiteral("--infilter=MS Word 97")));
    EXPECT_EQ(argumentos[argumentos.size() - 3], QStringLiteral("--cat"));
    EXPECT_EQ(argumentos[argumentos.size() - 2], documento_);
    EXPECT_EQ(argumentos.last(), QStringLiteral("C.UTF-8"));
}

TEST_F(SofficeFalso, FailuresRaise) {
    const QByteArray guiones[] = {
        "echo 'Error: source file could not be loaded' >&2",
        "echo parcial; exit 3",
        "kill -9 $$",
    };
    for (const QByteArray& g : guiones) {
        Guion(g);
        EXPECT_THROW(LeerConLibreOffice(documento_), vcl::Exception) << g.constData();
    }
    Guion("echo hola");
    EXPECT_THROW(LeerConLibreOffice(carpeta_.filePath(QStringLiteral("no-existe.doc"))), vcl::Exception);
}

TEST_F(SofficeFalso, TimeLimitStopsItAndEverythingItStarted) {
    const QString pidHijo = carpeta_.filePath(QStringLiteral("hijo.pid"));
    Guion("sleep 300 & echo $! > '" + pidHijo.toLocal8Bit() + "'; wait");
    QElapsedTimer medido;
    medido.start();
    EXPECT_THROW(LeerConLibreOffice(documento_, platform::FiltroLibreOffice::Detectar, 1500), platform::ETiempoAgotado);
    EXPECT_LT(medido.elapsed(), 60000);
    // Without a limit of its own, the one set for the program holds.
    platform::FijarPlazoLibreOffice(1500);
    EXPECT_THROW(LeerConLibreOffice(documento_), platform::ETiempoAgotado);
    platform::FijarPlazoLibreOffice(platform::kPlazoLibreOfficeMs);
    QFile f(pidHijo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const pid_t hijo = f.readAll().trimmed().toInt();
    ASSERT_GT(hijo, 0);
    // The child was killed with its group; wait (polling) until it is gone.
    QDeadlineTimer plazo(30000);
    while (::kill(hijo, 0) == 0 && !plazo.hasExpired()) QThread::msleep(20);
    EXPECT_NE(::kill(hijo, 0), 0);
}

// Not run by itself: the helper process of the next test, which converts the document named
// in its environment and waits as long as soffice takes.
TEST(SofficeAyudante, DISABLED_Convertir) {
    const QString documento = qEnvironmentVariable("PARLOMIR_DOCUMENTO_AYUDANTE");
    if (documento.isEmpty()) GTEST_SKIP() << "only run by SofficeFalso.WhenTheProgramDiesLibreOfficeGoesWithIt";
    try {
        LeerConLibreOffice(documento, platform::FiltroLibreOffice::Detectar, 600000);
    } catch (const vcl::Exception&) {
    }
}

// A program killed while LibreOffice reads takes it along, and the office's own child too
// (the launcher runs the office as a child of its own); the profile folder it left is
// removed by the next conversion.
TEST_F(SofficeFalso, WhenTheProgramDiesLibreOfficeGoesWithIt) {
    const QString pids = carpeta_.filePath(QStringLiteral("pids"));
    Guion("sleep 300 & echo $$ $! > '" + pids.toLocal8Bit() + ".tmp'; mv '" + pids.toLocal8Bit() + ".tmp' '" +
          pids.toLocal8Bit() + "'; wait");
    const TemporalPropio temporal;
    QProcess ayudante;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("PARLOMIR_DOCUMENTO_AYUDANTE"), documento_);
    ayudante.setProcessEnvironment(entorno);
    ayudante.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ayudante.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=SofficeAyudante.*")});
    ASSERT_TRUE(ayudante.waitForStarted());
    QDeadlineTimer plazo(60000);
    while (!QFile::exists(pids) && !plazo.hasExpired()) QThread::msleep(20);
    QFile f(pids);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> numeros = f.readAll().simplified().split(' ');
    ASSERT_EQ(numeros.size(), 2);
    const pid_t soffice = numeros[0].toInt(), hijo = numeros[1].toInt();
    ASSERT_GT(soffice, 0);
    ASSERT_GT(hijo, 0);
    const QStringList perfiles = temporal.Perfiles();
    ASSERT_EQ(perfiles.size(), 1);
    EXPECT_TRUE(perfiles.first().startsWith(QStringLiteral("parlomir-soffice-%1-").arg(ayudante.processId())));

    ::kill(pid_t(ayudante.processId()), SIGKILL);
    ASSERT_TRUE(ayudante.waitForFinished(30000));
    EXPECT_TRUE(Desaparece(soffice));
    EXPECT_TRUE(Desaparece(hijo));
    if (Vivo(hijo)) ::kill(hijo, SIGKILL);
    if (Vivo(soffice)) ::kill(soffice, SIGKILL);

    EXPECT_EQ(temporal.Perfiles(), perfiles);
    Guion("echo hola");
    EXPECT_EQ(LeerConLibreOffice(documento_), QStringLiteral("hola"));
    EXPECT_TRUE(temporal.Perfiles().isEmpty()) << temporal.Perfiles().join(u' ').toStdString();
}

// Only folders of ours by name and owner, whose process is gone and that no live process
// names, are removed.
TEST(PerfilesLibreOffice, OnlyAbandonedFoldersOfOursGo) {
    const TemporalPropio temporal;
    const QString muerto = QString::number(PidMuerto());
    const QString vivo = QString::number(::getpid());
    const auto carpeta = [&](const QString& nombre) {
        const QString ruta = temporal.Ruta(nombre);
        EXPECT_TRUE(QDir().mkpath(ruta + QStringLiteral("/user")));
        QFile f(ruta + QStringLiteral("/user/registrymodifications.xcu"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return ruta;
    };
    const QString abandonada = carpeta(QStringLiteral("parlomir-soffice-%1-aB3dE6").arg(muerto));
    const QStringList quedan = {
        carpeta(QStringLiteral("parlomir-soffice-%1-aB3dE6").arg(vivo)),   // its process lives
        carpeta(QStringLiteral("parlomir-soffice-%1-enUso1").arg(muerto)), // an office still runs on it
        carpeta(QStringLiteral("parlomir-soffice-%1-abc").arg(muerto)),    // not our name
        carpeta(QStringLiteral("otro-programa-%1-aB3dE6").arg(muerto)),
    };
    // A link of our name to someone else's folder, and a file of our name.
    const QString ajena = carpeta(QStringLiteral("ajena"));
    ASSERT_TRUE(QFile::link(ajena, temporal.Ruta(QStringLiteral("parlomir-soffice-%1-enlace").arg(muerto))));
    QFile archivo(temporal.Ruta(QStringLiteral("parlomir-soffice-%1-archiv").arg(muerto)));
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.close();
    // Another user's folder (only root can make one).
    QString deOtro;
    if (::geteuid() == 0) {
        deOtro = carpeta(QStringLiteral("parlomir-soffice-%1-otroUs").arg(muerto));
        ASSERT_EQ(::chown(QFile::encodeName(deOtro).constData(), 65534, 65534), 0);
    }

    // A process that names a folder on its command line and waits on its input (no child of
    // its own to leave behind).
    QProcess oficina;
    oficina.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("read x"),
                                             QStringLiteral("-env:UserInstallation=file://") + quedan[1]});
    ASSERT_TRUE(oficina.waitForStarted());
    platform::BorrarPerfilesAbandonados();
    oficina.kill();
    oficina.waitForFinished();

    EXPECT_FALSE(QFile::exists(abandonada));
    for (const QString& ruta : quedan) EXPECT_TRUE(QFile::exists(ruta + QStringLiteral("/user/registrymodifications.xcu"))) << ruta.toStdString();
    EXPECT_TRUE(QFile::exists(ajena + QStringLiteral("/user/registrymodifications.xcu")));
    EXPECT_TRUE(QFileInfo(temporal.Ruta(QStringLiteral("parlomir-soffice-%1-enlace").arg(muerto))).isSymLink());
    EXPECT_TRUE(archivo.exists());
    if (!deOtro.isEmpty()) EXPECT_TRUE(QFile::exists(deOtro + QStringLiteral("/user")));
}
