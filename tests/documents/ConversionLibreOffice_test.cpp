// Running LibreOffice as a separate process: its output, its failures and its time limit,
// checked with stand-in soffice scripts put first in PATH.
#include "platform/documents/ConversionLibreOffice.h"
#include "platform/vcl/Excepciones.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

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
    EXPECT_THROW(LeerConLibreOffice(documento_, platform::FiltroLibreOffice::Detectar, 1500), vcl::Exception);
    EXPECT_LT(medido.elapsed(), 60000);
    QFile f(pidHijo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const pid_t hijo = f.readAll().trimmed().toInt();
    ASSERT_GT(hijo, 0);
    // The child was killed with its group; wait (polling) until it is gone.
    QDeadlineTimer plazo(30000);
    while (::kill(hijo, 0) == 0 && !plazo.hasExpired()) QThread::msleep(20);
    EXPECT_NE(::kill(hijo, 0), 0);
}
