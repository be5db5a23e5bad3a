/*
 * Exercises the daily update check against a local HTTP server, which the fixture points the
 * program at through PARLOMIR_SERVER. The fixture fills the program-wide settings the check reads:
 * language lines, user folder, version, language, switch and last check day. It answers the
 * version route from the server thread while counting requests, and it replaces the address opener
 * with a list. Message boxes the check raises are answered by hooks set before the call. After the
 * call, the config file is read back to see whether the day of the check was recorded.
 */
#include "app/Arranque.h"
#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "platform/shell/AbrirDireccion.h"
#include "support/Modal.h"
#include "support/ServidorHttp.h"
#include "web/Actualizacion.h"

#include <QAbstractButton>
#include <QDate>
#include <QElapsedTimer>
#include <QTest>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <mutex>

namespace {

class ActualizacionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These are the language lines the boxes are built from. The retry test shows the two
        // bracketed placeholders filled with the program's version and the server's version.
        lineas_ = QStringList{QStringLiteral("UpdateNew=Version [ver1] -> [VER2]"), QStringLiteral("UpdateRetry=Retry"),
                              QStringLiteral("UpdateCancel=Cancel"), QStringLiteral("UpdateDownload=Download"),
                              QStringLiteral("UpdateChekFail=Failed"), QStringLiteral("Internet=Check your connection")};
        // The program keeps only a pointer to this list, so TearDown clears it before the fixture
        // and the list go away.
        TextosIdioma = &lineas_;
        // Each test gets a fresh temporary folder, so its config starts with no recorded check.
        CarpetaUsuario = dir_.path() + u'/';
        CrearConfigSiFalta();
        VersionPrograma = QStringLiteral("1.2");
        IdiomaActual = QStringLiteral("ES");
        ComprobarActualizacion = true;
        UltimaComprobacion.clear();
        // This handler runs on the server's thread. The mutex guards the two header strings, and
        // the request counter is atomic. The first fallos_ requests are answered with status 500.
        servidor_.Servidor().Get("/app/Parlomir.txt", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> l(m_);
            agente_ = req.get_header_value("User-Agent");
            cache_ = req.get_header_value("Cache-Control");
            const int n = peticiones_++;
            if (n < fallos_) {
                res.status = 500;
                return;
            }
            if (goteo_) {
                // Two bytes a second for ever: fast enough for the stall rule.
                res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                    return sink.write("1", 1);
                });
                return;
            }
            res.set_content(cuerpo_, "text/plain");
        });
        // Adds the routes that the last test uses as server bases, such as /inunda and /redirige.
        servidor_.AnadirRutasHostiles();
        servidor_.Iniciar();
        qputenv("PARLOMIR_SERVER", servidor_.Base().toUtf8());
        // Addresses the program would open are collected instead; TearDown passes nullptr to undo
        // this.
        platform::SustituirAbrirDireccion([this](const QString& d) { abiertas_ << d; });
    }
    void TearDown() override {
        platform::SustituirAbrirDireccion(nullptr);
        qunsetenv("PARLOMIR_SERVER");
        TextosIdioma = nullptr;
    }
    // Reads CheckUpdateLast from the config on disk; the result is empty when no check day was
    // recorded.
    QString Ultima() {
        AbrirConfig();
        const QString v = Config->ReadString(SeccionConfig, QStringLiteral("CheckUpdateLast"), QString());
        CerrarConfig();
        return v;
    }

    QTemporaryDir dir_;
    QStringList lineas_;
    prueba::ServidorHttp servidor_;
    std::mutex m_;
    std::atomic<int> peticiones_{0};
    std::atomic<bool> goteo_{false};
    int fallos_ = 0;
    std::string cuerpo_ = "1.3";
    std::string agente_, cache_;
    QStringList abiertas_;
};

}  // namespace

TEST(ComprobacionPendiente, DateGate) {
    const qint64 hoy = QDate(2018, 1, 3).toJulianDay();
    EXPECT_EQ(hoy, 2458122);
    // With the switch off, the check is not due even for yesterday's day. With it on, today's day
    // stops the check, while yesterday's day or none leaves it due.
    EXPECT_FALSE(ComprobacionPendiente(false, QString(), hoy));
    EXPECT_FALSE(ComprobacionPendiente(false, QStringLiteral("2458121"), hoy));
    EXPECT_FALSE(ComprobacionPendiente(true, QStringLiteral("2458122"), hoy));
    EXPECT_TRUE(ComprobacionPendiente(true, QStringLiteral("2458121"), hoy));
    EXPECT_TRUE(ComprobacionPendiente(true, QString(), hoy));
    // A value that is no day number counts as no check done yet.
    for (const char* malo : {"abc", "2458122x", "-99999999999", "99999999999999"})
        EXPECT_TRUE(ComprobacionPendiente(true, QString::fromUtf8(malo), hoy)) << malo;
}

TEST(DireccionDescarga, LanguagePart) {
    struct Caso {
        const char* idioma;
        const char* parte;
    } casos[] = {{"ES", "es"}, {"CA", "ca"}, {"EN", "en"}, {"DE", "en"}, {"es", "en"}, {"", "en"}};
    for (const auto& c : casos) {
        EXPECT_EQ(IdiomaDireccionDescarga(QString::fromUtf8(c.idioma)), QString::fromUtf8(c.parte)) << c.idioma;
        EXPECT_TRUE(DireccionDescarga(QString::fromUtf8(c.idioma)).contains(QStringLiteral("/") + c.parte + u'/'));
    }
}

TEST_F(ActualizacionTest, NoRequestWhenSwitchedOffOrDoneToday) {
    // Neither the switch being off nor a day already recorded today sends a request or writes a
    // day.
    ComprobarActualizacion = false;
    EXPECT_FALSE(ComprobacionActualizacion());
    ComprobarActualizacion = true;
    UltimaComprobacion = QString::number(QDate::currentDate().toJulianDay());
    EXPECT_FALSE(ComprobacionActualizacion());
    EXPECT_EQ(peticiones_, 0);
    EXPECT_EQ(Ultima(), QString());
}

TEST_F(ActualizacionTest, VersionComparison) {
    struct Caso {
        const char* cuerpo;
        bool ofrece;
    } casos[] = {{"1.3", true}, {"1.2", false}, {"1.10", false}, {"1.2.1", true}, {"2", false}, {"1.3\n", false}, {"", false}};
    for (const auto& c : casos) {
        cuerpo_ = c.cuerpo;
        // Yesterday's day makes each pass due again, since the previous pass recorded today.
        UltimaComprobacion = QString::number(QDate::currentDate().toJulianDay() - 1);
        bool ofrecida = false;
        if (c.ofrece) prueba::AlAparecerModal([&](QWidget* m) {
            ofrecida = true;
            m->close();
        });
        // Closing the offer is not a download, so the check returns false even for the bodies that
        // bring an offer.
        EXPECT_FALSE(ComprobacionActualizacion()) << c.cuerpo;
        // The offer box comes up on a turn of the event loop after the call returns, so one turn
        // is given before ofrecida is read.
        QTest::qWait(0);
        EXPECT_EQ(ofrecida, c.ofrece) << c.cuerpo;
        // The day is recorded for every body, whether or not an offer followed.
        EXPECT_EQ(Ultima(), QString::number(QDate::currentDate().toJulianDay())) << c.cuerpo;
    }
    // These headers come from the last request, saved by the handler under the mutex.
    EXPECT_EQ(agente_, "Mozilla/5.0 (Windows NT 6.1; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) "
                       "Chrome/40.0.2214.85 Safari/537.36");
    EXPECT_EQ(cache_, "no-cache");
    EXPECT_TRUE(abiertas_.isEmpty());
}

TEST_F(ActualizacionTest, RetryRepeatsTheRequestAndDownloadEndsTheProgram) {
    fallos_ = 2;
    // Two failure boxes answered with retry, then the offer answered with download.
    int cajas = 0;
    // For the first two boxes, the hook is set again for the next box before the click. The button
    // whose ModalResult is mrOk acts as retry on a failure box and as download on the offer.
    std::function<void(QWidget*)> responder = [&](QWidget* m) {
        ++cajas;
        if (cajas < 3) prueba::AlAparecerModal(responder);
        for (auto* b : m->findChildren<QAbstractButton*>())
            if (b->property("ModalResult").toInt() == mrOk) b->click();
    };
    prueba::AlAparecerModal(responder);
    // Requests one and two fail and the third gets 1.3, so three requests in all. Download makes
    // the check return true and opens one address, with the es part coming from IdiomaActual ES.
    EXPECT_TRUE(ComprobacionActualizacion());
    EXPECT_EQ(peticiones_, 3);
    EXPECT_EQ(prueba::UltimoTextoModal(), QStringLiteral("Version 1.2 -> 1.3"));
    ASSERT_EQ(abiertas_.size(), 1);
    EXPECT_TRUE(abiertas_[0].contains(QStringLiteral("/es/")));
}

TEST_F(ActualizacionTest, CancelAfterAFailureKeepsTheLastCheckDate) {
    fallos_ = 100;
    prueba::PulsarResultadoEnModal(mrCancel);
    EXPECT_FALSE(ComprobacionActualizacion());
    EXPECT_EQ(peticiones_, 1);
    // The failure text is the UpdateChekFail line, a blank line and the Internet line, joined with
    // CR LF. Cancelling sends no second request and leaves the day unrecorded.
    EXPECT_EQ(prueba::UltimoTextoModal(), QStringLiteral("Failed\r\n\r\nCheck your connection"));
    EXPECT_EQ(Ultima(), QString());
}

TEST_F(ActualizacionTest, ALongReplyOfFieldsIsReadToItsEndAndOffersNothing) {
    // Just under the reply cap: half a million fields, no number.
    cuerpo_.clear();
    while (cuerpo_.size() + 2 < 1000000) cuerpo_ += "1.";
    cuerpo_ += "1";
    // A box would come up at the first turn of the event loop; the guard ends at that turn
    // when none does, so it cannot answer a box of a later test.
    bool caja = false;
    prueba::AlAparecerModal(
        [&](QWidget* m) {
            caja = true;
            m->close();
        },
        1);
    EXPECT_FALSE(ComprobacionActualizacion());
    QTest::qWait(50);
    EXPECT_FALSE(caja);
    // The whole reply was read, so the day is recorded even though nothing was offered.
    EXPECT_EQ(Ultima(), QString::number(QDate::currentDate().toJulianDay()));
}

TEST_F(ActualizacionTest, ATrickleEndsAtTheLimitWithTheFailureBoxAndRetryGoesOn) {
    goteo_ = true;
    // The failure box: retry, now against a server that answers; then the offer: close it.
    bool ofrecida = false;
    prueba::AlAparecerModal(
        [&](QWidget* m) {
            // Inside the failure box, the hook for the offer is set, the server is switched back
            // to a normal reply, and then retry is pressed.
            prueba::AlAparecerModal([&](QWidget* oferta) {
                ofrecida = true;
                oferta->close();
            });
            goteo_ = false;
            for (auto* b : m->findChildren<QAbstractButton*>())
                if (b->property("ModalResult").toInt() == mrOk) b->click();
        },
        120000);
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(ComprobacionActualizacion());
    EXPECT_LT(reloj.elapsed(), 60000);  // it ended at all (its limit is 10 s)
    QTest::qWait(0);
    // The trickled request and the retry make two requests.
    EXPECT_EQ(peticiones_, 2);
    EXPECT_TRUE(ofrecida);
    EXPECT_EQ(Ultima(), QString::number(QDate::currentDate().toJulianDay()));
}

TEST_F(ActualizacionTest, FloodsAndEndlessRedirectsAreFailedChecks) {
    for (const char* base : {"/inunda", "/grande", "/bucle", "/redirige/inunda"}) {
        qputenv("PARLOMIR_SERVER", (servidor_.Base() + QString::fromUtf8(base)).toUtf8());
        // Each of these bases ends in the failure box, which is answered with cancel, and no day
        // is recorded.
        prueba::PulsarResultadoEnModal(mrCancel, 60000);
        EXPECT_FALSE(ComprobacionActualizacion()) << base;
        EXPECT_EQ(prueba::UltimoTextoModal(), QStringLiteral("Failed\r\n\r\nCheck your connection")) << base;
        EXPECT_EQ(Ultima(), QString()) << base;
    }
    // A redirect to the version file itself is followed.
    qputenv("PARLOMIR_SERVER", (servidor_.Base() + QStringLiteral("/redirige")).toUtf8());
    bool ofrecida = false;
    prueba::AlAparecerModal([&](QWidget* m) {
        ofrecida = true;
        m->close();
    });
    EXPECT_FALSE(ComprobacionActualizacion());
    QTest::qWait(0);
    EXPECT_TRUE(ofrecida);
    // Only the version route counts requests, so the bases above left the counter at zero and the
    // followed redirect adds one.
    EXPECT_EQ(peticiones_, 1);
}
