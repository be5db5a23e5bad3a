#pragma once
// A private PulseAudio daemon with a null sink for the tests of real audio output, started
// with its own runtime folder, captured with parec, and stopped (each process by its own
// id) when the test suite ends. It can be killed and started again on the same socket, as a
// desktop's sound server restarts. Tests are skipped only when the pulseaudio program is
// missing.
#include "AyudaVoz.h"
#include "platform/audio/ConexionPulse.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <algorithm>
#include <cstdlib>

namespace prueba {

class PulsePrivado : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) return;
        dir_ = new QTemporaryDir();
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_->path());
        entorno.insert(QStringLiteral("HOME"), dir_->path());
        entorno.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + Socket());
        entorno.remove(QStringLiteral("PARLOMIR_AUDIO"));
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + Socket()).toUtf8());
        qunsetenv("PARLOMIR_AUDIO");
        entorno_ = new QProcessEnvironment(entorno);
        ArrancarServidor();
    }

    static void TearDownTestSuite() {
        DetenerServidor();
        qunsetenv("PULSE_SERVER");
        delete entorno_;
        entorno_ = nullptr;
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override {
        if (!dir_) GTEST_SKIP() << "pulseaudio is not installed";
        ASSERT_TRUE(servidor_ && servidor_->state() == QProcess::Running)
            << (servidor_ ? servidor_->readAllStandardError().toStdString() : std::string());
        ASSERT_TRUE(platform::audio::ServidorPulseResponde()) << "the private server does not answer";
    }

    static QString Socket() { return dir_->filePath(QStringLiteral("pulse.sock")); }

    // Starts the daemon on the socket and waits until it answers, then the keep-alive stream
    // (an idle null sink delays the start of playback).
    static void ArrancarServidor() {
        servidor_ = Lanzar(QStringLiteral("pulseaudio"),
                           {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                            QStringLiteral("--disallow-exit=yes"), QStringLiteral("--use-pid-file=no"),
                            QStringLiteral("-n"),
                            QStringLiteral("--load=module-null-sink sink_name=nullsink rate=48000"),
                            QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1")
                                .arg(Socket())});
        QElapsedTimer espera;
        espera.start();
        while (!platform::audio::ServidorPulseResponde(1000) && espera.elapsed() < 30000)
            QThread::msleep(50);
        vivo_ = Lanzar(QStringLiteral("pacat"),
                       {QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=20"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                        QStringLiteral("--channels=1"), QStringLiteral("/dev/zero")});
    }

    // Kills the daemon as a crash would (and the keep-alive with it), each by its own id.
    static void DetenerServidor(bool matar = false) {
        for (QProcess** p : {&vivo_, &servidor_}) {
            if (!*p) continue;
            if (matar) (*p)->kill();
            else (*p)->terminate();
            if (!(*p)->waitForFinished(10000)) {
                (*p)->kill();
                (*p)->waitForFinished(10000);
            }
            delete *p;
            *p = nullptr;
        }
    }

    static QProcess* Lanzar(const QString& programa, const QStringList& args) {
        auto* p = new QProcess();
        p->setProcessEnvironment(*entorno_);
        p->start(programa, args);
        p->waitForStarted(10000);
        return p;
    }

    // Records what the null sink plays, as raw 16-bit mono at 22,050 Hz.
    struct Captura {
        Captura() : archivo(dir_->filePath(QStringLiteral("captura%1.raw").arg(++cuenta))) {
            parec.setProcessEnvironment(*entorno_);
            parec.setStandardOutputFile(archivo);
            parec.start(QStringLiteral("parec"),
                        {QStringLiteral("--device=nullsink.monitor"), QStringLiteral("--raw"),
                         QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                         QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
            parec.waitForStarted(10000);
            QThread::msleep(300);   // let the recording stream settle
        }
        // Stops the recording and gives the loudest sample.
        int Pico() {
            QThread::msleep(300);
            parec.terminate();
            if (!parec.waitForFinished(10000)) {
                parec.kill();
                parec.waitForFinished(10000);
            }
            QFile f(archivo);
            if (!f.open(QIODevice::ReadOnly)) return -1;
            const QByteArray datos = f.readAll();
            int pico = 0;
            for (qsizetype i = 0; i + 1 < datos.size(); i += 2)
                pico = std::max(pico, std::abs(int(qFromLittleEndian<qint16>(datos.constData() + i))));
            return pico;
        }
        ~Captura() {
            if (parec.state() != QProcess::NotRunning) {
                parec.kill();
                parec.waitForFinished(10000);
            }
        }
        QString archivo;
        QProcess parec;
        static inline int cuenta = 0;
    };

    static inline QTemporaryDir* dir_ = nullptr;
    static inline QProcess* servidor_ = nullptr;
    static inline QProcess* vivo_ = nullptr;
    static inline QProcessEnvironment* entorno_ = nullptr;
};

}  // namespace prueba
