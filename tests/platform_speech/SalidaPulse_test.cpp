// Real audio output: a private PulseAudio daemon with a null sink, started here with its
// own runtime folder and captured with parec. Proves that speech reaches the server, that
// word events follow the server's playback clock, that Pause holds it, and that the test
// sound honours the wave volume. Skipped only when the pulseaudio program is missing.
#include "AyudaVoz.h"
#include "platform/audio/ArchivoWav.h"
#include "platform/audio/SalidaAudio.h"
#include "platform/audio/SalidaPulse.h"
#include "platform/audio/Sonido.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>
#include <memory>

using platform::SpVoice;

namespace {

class PulsePrivado : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty()) return;
        dir_ = new QTemporaryDir();
        QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString socket = dir_->filePath(QStringLiteral("pulse.sock"));
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_->path());
        entorno.insert(QStringLiteral("HOME"), dir_->path());
        entorno.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket);
        entorno.remove(QStringLiteral("PARLOMIR_AUDIO"));
        qputenv("PULSE_SERVER", (QStringLiteral("unix:") + socket).toUtf8());
        qunsetenv("PARLOMIR_AUDIO");

        servidor_ = Lanzar(entorno, QStringLiteral("pulseaudio"),
                           {QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                            QStringLiteral("--disallow-exit=yes"), QStringLiteral("--use-pid-file=no"),
                            QStringLiteral("-n"),
                            QStringLiteral("--load=module-null-sink sink_name=nullsink rate=48000"),
                            QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1").arg(socket)});
        QElapsedTimer espera;
        espera.start();
        while (!platform::audio::ServidorPulseResponde(1000) && espera.elapsed() < 30000)
            QThread::msleep(50);
        // Keep-alive: an idle null sink delays the start of playback.
        vivo_ = Lanzar(entorno, QStringLiteral("pacat"),
                       {QStringLiteral("--playback"), QStringLiteral("--raw"), QStringLiteral("--latency-msec=20"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                        QStringLiteral("--channels=1"), QStringLiteral("/dev/zero")});
        entorno_ = new QProcessEnvironment(entorno);
    }

    static void TearDownTestSuite() {
        for (QProcess** p : {&vivo_, &servidor_}) {
            if (!*p) continue;
            (*p)->terminate();   // its own process id, nothing else
            if (!(*p)->waitForFinished(10000)) {
                (*p)->kill();
                (*p)->waitForFinished(10000);
            }
            delete *p;
            *p = nullptr;
        }
        qunsetenv("PULSE_SERVER");
        delete entorno_;
        entorno_ = nullptr;
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override {
        if (!servidor_) GTEST_SKIP() << "pulseaudio is not installed";
        ASSERT_EQ(servidor_->state(), QProcess::Running) << servidor_->readAllStandardError().toStdString();
        ASSERT_TRUE(platform::audio::ServidorPulseResponde()) << "the private server does not answer";
    }

    static QProcess* Lanzar(const QProcessEnvironment& entorno, const QString& programa, const QStringList& args) {
        auto* p = new QProcess();
        p->setProcessEnvironment(entorno);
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

}  // namespace

TEST_F(PulsePrivado, SpeechReachesTheServerAndWordsFollowThePlayback) {
    auto salida = platform::audio::SalidaPulse::Crear();
    ASSERT_TRUE(salida);
    SpVoice voz(std::move(salida));
    EXPECT_TRUE(voz.SalidaAudible());
    voz.SetEventInterests(4 + 32 + 512);
    prueba::Registro r(voz);
    Captura captura;

    const QString texto = QStringLiteral("The quick brown fox jumps over the lazy dog.");
    QElapsedTimer reloj;
    reloj.start();
    voz.Speak(texto, platform::SVSFlagsAsync);
    std::vector<qint64> momentos;
    ASSERT_TRUE(prueba::EsperarQue([&] {
        while (momentos.size() < r.palabras.size()) momentos.push_back(reloj.elapsed());
        return !r.finales.empty();
    }));
    const qint64 total = reloj.elapsed();
    ASSERT_GE(r.palabras.size(), 8u);
    for (size_t i = 1; i < r.palabras.size(); ++i) EXPECT_GT(r.palabras[i].inicio, r.palabras[i - 1].inicio);
    EXPECT_EQ(texto.mid(r.palabras.back().inicio, r.palabras.back().largo), QStringLiteral("dog"));
    // Played in real time: the words are spread over the sentence's length (about 2.5 s).
    EXPECT_GT(momentos.back() - momentos.front(), 1200);
    EXPECT_GT(total, 1500);
    EXPECT_FALSE(r.niveles.empty());
    EXPECT_GT(captura.Pico(), 2000) << "the speech was heard on the server";
}

TEST_F(PulsePrivado, PauseCorksThePlayback) {
    auto salida = platform::audio::SalidaPulse::Crear();
    ASSERT_TRUE(salida);
    SpVoice voz(std::move(salida));
    prueba::Registro r(voz);
    voz.Speak(QStringLiteral("One two three four five six seven eight nine ten eleven twelve."),
              platform::SVSFlagsAsync);
    ASSERT_TRUE(prueba::EsperarQue([&] { return r.palabras.size() >= 2; }));
    voz.Pause();
    prueba::EsperarQue([] { return false; }, 100);
    const size_t alPausar = r.palabras.size();
    prueba::EsperarQue([] { return false; }, 1000);
    EXPECT_EQ(r.palabras.size(), alPausar);
    EXPECT_TRUE(r.finales.empty());
    voz.Resume();
    ASSERT_TRUE(prueba::EsperarQue([&] { return !r.finales.empty(); }));
    EXPECT_GT(r.palabras.size(), alPausar);
    // A purge of nothing does no harm.
    voz.Speak(QString(), platform::SVSFPurgeBeforeSpeak);
}

TEST_F(PulsePrivado, TestSoundPlaysAtTheWaveVolume) {
    const QString wav = dir_->filePath(QStringLiteral("tono.wav"));
    {
        QFile f(wav);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        const int muestras = 22050 / 2;
        f.write(platform::audio::CabeceraWav(22050, 1, 16, muestras * 2));
        for (int i = 0; i < muestras; ++i) {
            const auto v = static_cast<qint16>(16000 * std::sin(2 * M_PI * 440 * i / 22050.0));
            char b[2];
            qToLittleEndian(v, b);
            f.write(b, 2);
        }
    }
    int picos[2] = {0, 0};
    const int volumenes[2] = {100, 25};
    for (int k = 0; k < 2; ++k) {
        Captura captura;
        platform::audio::FijarVolumenOnda(volumenes[k]);
        EXPECT_TRUE(platform::audio::ReproducirWav(wav));
        picos[k] = captura.Pico();
    }
    platform::audio::FijarVolumenOnda(100);
    EXPECT_NEAR(picos[0], 16000, 1500);
    EXPECT_NEAR(picos[1], 4000, 600);
    EXPECT_FALSE(platform::audio::ReproducirWav(dir_->filePath(QStringLiteral("missing.wav"))));
}
