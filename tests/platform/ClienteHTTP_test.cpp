// Requests against hostile local servers: each gives up within its overall limit or at the
// body cap, and fails as a whole.
#include "platform/http/ClienteHTTP.h"
#include "support/ServidorHttp.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class ClienteHTTPTest : public ::testing::Test {
protected:
    void SetUp() override {
        servidor_.AnadirRutasHostiles();
        // A body of n bytes sent without a length, in pieces, so only the cap can stop it.
        servidor_.Servidor().Get(R"(/bytes/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            const size_t n = std::stoul(req.matches[1].str());
            res.set_chunked_content_provider("text/plain", [n](size_t enviado, httplib::DataSink& sink) {
                static const std::string trozo(100000, 'v');
                if (enviado >= n) {
                    sink.done();
                    return true;
                }
                return sink.write(trozo.data(), std::min(trozo.size(), n - enviado));
            });
        });
        servidor_.Iniciar();
    }
    QString Url(const char* ruta) const { return servidor_.Base() + QString::fromUtf8(ruta); }

    prueba::ServidorHttp servidor_;
};

}  // namespace

TEST_F(ClienteHTTPTest, SlowAndStalledRepliesEndAtTheOverallLimit) {
    // Neither a trickle (above the stall rule's rate) nor a stall (below it, but for less
    // than its 30 s) ends on its own; the overall limit ends each, redirects included.
    for (const char* ruta : {"/goteo/x", "/parado/x", "/redirige/goteo/x"}) {
        platform::ClienteHTTP cliente(2s);
        QByteArray cuerpo("old");
        QString error;
        QElapsedTimer reloj;
        reloj.start();
        EXPECT_FALSE(cliente.Get(Url(ruta), cuerpo, &error)) << ruta;
        EXPECT_LT(reloj.elapsed(), 25000) << ruta;  // finished, well before the stall rule
        EXPECT_TRUE(error.contains(QStringLiteral("2000 ms"))) << ruta << ": " << error.toStdString();
        EXPECT_TRUE(cuerpo.isEmpty()) << ruta;
    }
}

TEST_F(ClienteHTTPTest, BodiesBeyondTheCapFailWithoutBeingReadToTheirEnd) {
    struct Caso {
        QString ruta;
        bool correcto;
    } casos[] = {
        {QStringLiteral("/bytes/%1").arg(platform::ClienteHTTP::CuerpoMaximo), true},
        {QStringLiteral("/bytes/%1").arg(platform::ClienteHTTP::CuerpoMaximo + 1), false},
        {QStringLiteral("/inunda/x"), false},           // never ends: only the cap stops it
        {QStringLiteral("/grande/x"), false},           // its length is known from the start
        {QStringLiteral("/redirige/inunda/x"), false},
    };
    for (const Caso& c : casos) {
        // A limit far above what these take: a flood read to its end would run into it.
        platform::ClienteHTTP cliente(300s);
        QByteArray cuerpo;
        QString error;
        EXPECT_EQ(cliente.Get(servidor_.Base() + c.ruta, cuerpo, &error), c.correcto) << c.ruta.toStdString();
        if (c.correcto) {
            EXPECT_EQ(cuerpo, QByteArray(platform::ClienteHTTP::CuerpoMaximo, 'v'));
        } else {
            EXPECT_TRUE(cuerpo.isEmpty()) << c.ruta.toStdString();
            EXPECT_TRUE(error.contains(QStringLiteral("larger than"))) << c.ruta.toStdString() << ": " << error.toStdString();
        }
    }
}

TEST_F(ClienteHTTPTest, RedirectsAreFollowedButNotForEver) {
    platform::ClienteHTTP cliente(30s);
    QByteArray cuerpo;
    QString error;
    EXPECT_TRUE(cliente.Get(Url("/redirige/redirige/bytes/3"), cuerpo, &error)) << error.toStdString();
    EXPECT_EQ(cuerpo, QByteArray("vvv"));
    EXPECT_FALSE(cliente.Get(Url("/bucle/x"), cuerpo, &error));
    EXPECT_TRUE(cuerpo.isEmpty());
    EXPECT_FALSE(error.isEmpty());
}
