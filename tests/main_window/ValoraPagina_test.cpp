// The rating page on the real window against a local rating server: the fetch and what it
// puts on the page, failures and retries, when entering the page fetches, the user's stars
// with their locked states, and sending a rating.
#include "EntornoVentana.h"
#include "app/QeFuncionesControles.h"
#include "app/Ventanas.h"
#include "platform/ui/Imagenes.h"
#include "platform/vcl/Componentes.h"
#include "support/Modal.h"
#include "support/ServidorHttp.h"
#include "web/ValoracionRegistro.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QTimer>
#include <array>
#include <mutex>

using namespace prueba;

namespace {

constexpr int kLlena = 4, kVacia = 5;

// The texts of the rating page that the shared English file lacks.
const char* const kTextosValoracion[] = {
    "RateUsersGet=Fetching the ratings", "RateUsersFail=No ratings today", "Internet=Check the connection",
    "RateSendConf=Send it?",             "RateSending=Sending",            "RateSent=Thanks",
    "RateSendFail=Not sent",             "RateSaveFail=Not recorded here"};

std::string Respuesta(const std::array<int, 5>& v) {
    std::string r = "#";  // the first character is never read
    for (int k = 0; k < 5; ++k) r += "\r\nVotos" + std::to_string(k + 1) + "=" + std::to_string(v[k]);
    return r;
}

}  // namespace

class ValoraPagina : public EntornoVentana {
protected:
    void SetUp() override {
        PrepararIngles();
        QString extra;
        for (const char* t : kTextosValoracion) {
            TextosIdioma->append(QString::fromUtf8(t));
            extra += u'\n' + QString::fromUtf8(t);
        }
        EscribirArchivo(CarpetaARC + QStringLiteral("LgEN.ini"), TextosIngles() + extra);
        MiValoracion = TotalVotos = ValoracionMedia = 0;
        auto responder = [this](bool obtener) {
            return [this, obtener](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard<std::mutex> l(m_);
                (obtener ? pedidasGet_ : pedidasSet_)++;
                ap_ = req.get_param_value("Ap");
                if (!obtener) vo_ = req.get_param_value("Vo");
                const int estado = obtener ? estadoGet_ : 200;
                if (estado != 200) {
                    res.status = estado;
                    return;
                }
                res.set_content(obtener ? cuerpoGet_ : cuerpoSet_, "text/plain; charset=utf-8");
            };
        };
        servidor_.Servidor().Get("/rateGet.php", responder(true));
        servidor_.Servidor().Get("/rateSet.php", responder(false));
        servidor_.AnadirRutasHostiles();
        servidor_.Iniciar();
        qputenv("PARLOMIR_SERVER", servidor_.Base().toUtf8());
    }

    void Stats(const std::array<int, 5>& v, int estado = 200) {
        std::lock_guard<std::mutex> l(m_);
        cuerpoGet_ = Respuesta(v);
        estadoGet_ = estado;
    }
    void Voto(const std::string& cuerpo) {
        std::lock_guard<std::mutex> l(m_);
        cuerpoSet_ = cuerpo;
    }
    int PedidasGet() {
        std::lock_guard<std::mutex> l(m_);
        return pedidasGet_;
    }
    int PedidasSet() {
        std::lock_guard<std::mutex> l(m_);
        return pedidasSet_;
    }

    void Registrar(const QString& version, int valor) {
        ASSERT_TRUE(QDir().mkpath(CarpetaRegistroValoracion()));
        EscribirArchivo(ArchivoRegistroValoracion(),
                        QStringLiteral("[Default]\r\n%1=%2\r\n").arg(ClaveRegistroValoracion(version)).arg(valor));
    }

    std::array<int, 5> Imagenes(const QVector<ui::TscImage*>& estrellas) const {
        std::array<int, 5> r{};
        for (int k = 1; k <= 5; ++k) r[k - 1] = estrellas[k]->ImageIndex();
        return r;
    }
    bool Abiertas(TfVnPrincipal* v) const {
        bool todas = true, alguna = false;
        for (int k = 1; k <= 5; ++k) {
            const bool mano = ui::CursorDe(v->sciMiEstrella[k]) == ui::TCursor::crHandPoint;
            todas = todas && mano;
            alguna = alguna || mano;
        }
        EXPECT_EQ(todas, alguna) << "the five stars are open or locked together";
        return todas;
    }

    // The pointer over a star and away, as the platform reports it.
    static void Entrar(QWidget* w) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &e);
    }
    static void Salir(QWidget* w) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }

    ServidorHttp servidor_;
    std::mutex m_;
    std::string cuerpoGet_ = Respuesta({0, 0, 0, 0, 0}), cuerpoSet_ = "#OK";
    int estadoGet_ = 200, pedidasGet_ = 0, pedidasSet_ = 0;
    std::string ap_, vo_;
};

TEST_F(ValoraPagina, FetchFillsStarsBarsAndCountsAndSlidesThemIn) {
    Stats({2, 0, 0, 0, 1});
    TfVnPrincipal* v = Crear();
    // Before any fetch the statistics wait outside the group box, the bars empty, and the
    // status text stands alone.
    EXPECT_EQ(v->sclValorTitulo->y(), -20);
    EXPECT_EQ(v->sciEstrella[3]->y(), -50);
    EXPECT_EQ(v->scpValorVotos[1]->y(), v->scgbValorGeneral->height() + 5);
    EXPECT_EQ(v->lValorVotosTotal->y(), v->scgbValorGeneral->height() + 5);
    EXPECT_EQ(v->lValorVotosTotal->Caption(), QStringLiteral("No votes yet"));

    v->scsfVentanaButtons5Click();
    ASSERT_EQ(PedidasGet(), 1);
    EXPECT_EQ(ap_, "Parlomir");
    EXPECT_TRUE(v->sclValorGeneralMsg->isHidden());
    EXPECT_TRUE(v->scbValorReintentar->isHidden());
    EXPECT_EQ(v->sclValorTitulo->Caption(), QStringLiteral("RATING: TWO STARS"));
    EXPECT_EQ(Imagenes(v->sciEstrella), (std::array<int, 5>{kLlena, kLlena, kVacia, kVacia, kVacia}));
    const int anchos[] = {157, 0, 0, 0, 78};
    const char* cuentas[] = {"2", "0", "0", "0", "1"};
    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(v->iValorVotosBarraNIVEL[k]->width(), anchos[k - 1]) << k;
        EXPECT_EQ(v->lValorVotos[k]->Caption(), QString::fromLatin1(cuentas[k - 1])) << k;
    }
    EXPECT_EQ(v->lValorVotosTotal->Caption(), QStringLiteral("3 votes"));
    EXPECT_EQ(ValoracionMedia, 2);
    EXPECT_EQ(TotalVotos, 3);
    EXPECT_TRUE(v->scpcConfig->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Everything slides to its place.
    auto enSuSitio = [v] {
        return v->sclValorTitulo->y() == 38 && v->lValorVotosTotal->y() == 234 && v->sciEstrella[5]->y() == 56 &&
               v->scpValorVotos[5]->y() == 112 && v->scpValorVotos[1]->y() == 200;
    };
    EXPECT_TRUE(QTest::qWaitFor(enSuSitio, 15000));

    // A retry that finds no ratings names that in the title only; the rest stays.
    Stats({0, 0, 0, 0, 0});
    v->scbValorReintentar->click();  // hidden buttons still click through the code path
    EXPECT_EQ(PedidasGet(), 2);
    EXPECT_EQ(v->sclValorTitulo->Caption(), QStringLiteral("No stars"));
    EXPECT_EQ(Imagenes(v->sciEstrella), (std::array<int, 5>{kLlena, kLlena, kVacia, kVacia, kVacia}));
    EXPECT_EQ(v->iValorVotosBarraNIVEL[1]->width(), 157);
    EXPECT_EQ(v->lValorVotosTotal->Caption(), QStringLiteral("3 votes"));
    EXPECT_EQ(TotalVotos, 0);
    EXPECT_EQ(ValoracionMedia, 2);
}

TEST_F(ValoraPagina, FailedFetchShowsTheMessageAndTheRetryButton) {
    Stats({0, 0, 0, 0, 0}, 500);
    TfVnPrincipal* v = Crear();
    // What the page shows while the request runs: the pending messages run once before it.
    QString textoDurante;
    bool opcionesDurante = true;
    Qt::CursorShape cursorDurante = Qt::ArrowCursor;
    QTimer::singleShot(0, v, [&] {
        textoDurante = v->sclValorGeneralMsg->Caption();
        opcionesDurante = v->scpcConfig->isEnabled();
        if (const QCursor* c = QGuiApplication::overrideCursor()) cursorDurante = c->shape();
    });
    v->scbValorReintentarClick(v->scbValorReintentar);
    EXPECT_EQ(textoDurante, QStringLiteral("Fetching the ratings"));
    EXPECT_FALSE(opcionesDurante);
    EXPECT_EQ(cursorDurante, Qt::WaitCursor);

    EXPECT_EQ(PedidasGet(), 1);
    EXPECT_FALSE(v->sclValorGeneralMsg->isHidden());
    EXPECT_EQ(v->sclValorGeneralMsg->Caption(), QStringLiteral("No ratings today\nCheck the connection"));
    EXPECT_GE(v->sclValorGeneralMsg->height(), v->sclValorGeneralMsg->sizeHint().height());
    EXPECT_FALSE(v->scbValorReintentar->isHidden());
    EXPECT_TRUE(v->scpcConfig->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(v->sclValorTitulo->y(), -20);  // nothing slides in

    // A reply without all five counts is a failed fetch too.
    {
        std::lock_guard<std::mutex> l(m_);
        cuerpoGet_ = "#\r\nVotos1=3\r\nVotos2=x";
        estadoGet_ = 200;
    }
    QTest::mouseClick(v->scbValorReintentar, Qt::LeftButton);
    EXPECT_EQ(PedidasGet(), 2);
    EXPECT_FALSE(v->scbValorReintentar->isHidden());

    // The retry button fetches again.
    Stats({0, 0, 1, 0, 0});
    QTest::mouseClick(v->scbValorReintentar, Qt::LeftButton);
    EXPECT_EQ(PedidasGet(), 3);
    EXPECT_TRUE(v->sclValorGeneralMsg->isHidden());
    EXPECT_TRUE(v->scbValorReintentar->isHidden());
    EXPECT_EQ(v->sclValorTitulo->Caption(), QStringLiteral("RATING: THREE STARS"));
}

TEST_F(ValoraPagina, AFloodingServerIsAFailedFetchAndARedirectIsFollowed) {
    TfVnPrincipal* v = Crear();
    // A reply that never ends is cut at the cap: the page shows the failure, not a frozen window.
    qputenv("PARLOMIR_SERVER", (servidor_.Base() + QStringLiteral("/inunda")).toUtf8());
    v->scbValorReintentarClick(v->scbValorReintentar);
    EXPECT_EQ(v->sclValorGeneralMsg->Caption(), QStringLiteral("No ratings today\nCheck the connection"));
    EXPECT_FALSE(v->scbValorReintentar->isHidden());
    EXPECT_TRUE(v->scpcConfig->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    Stats({0, 0, 1, 0, 0});
    qputenv("PARLOMIR_SERVER", (servidor_.Base() + QStringLiteral("/redirige")).toUtf8());
    QTest::mouseClick(v->scbValorReintentar, Qt::LeftButton);
    EXPECT_EQ(PedidasGet(), 1);
    EXPECT_TRUE(v->sclValorGeneralMsg->isHidden());
    EXPECT_EQ(v->sclValorTitulo->Caption(), QStringLiteral("RATING: THREE STARS"));
}

TEST_F(ValoraPagina, ATrickleIsAFailedFetchOnceThePageLimitIsReached) {
    TfVnPrincipal* v = Crear();
    // Two bytes a second for ever: the stall rule never fires, the page's own limit (20 s) does.
    qputenv("PARLOMIR_SERVER", (servidor_.Base() + QStringLiteral("/goteo")).toUtf8());
    QElapsedTimer reloj;
    reloj.start();
    v->scbValorReintentarClick(v->scbValorReintentar);
    EXPECT_LT(reloj.elapsed(), 120000);  // it ended at all
    EXPECT_EQ(v->sclValorGeneralMsg->Caption(), QStringLiteral("No ratings today\nCheck the connection"));
    EXPECT_FALSE(v->scbValorReintentar->isHidden());
    EXPECT_TRUE(v->scpcConfig->isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ValoraPagina, EnteringThePageFetchesOnlyWhileTheStatusMessageShows) {
    Stats({0, 0, 0, 0, 0}, 503);
    TfVnPrincipal* v = Crear();
    v->scsfVentanaButtons5Click();
    EXPECT_EQ(PedidasGet(), 1);
    v->scbOcultarValora->click();
    ASSERT_EQ(v->scpcSecciones->ActivePage(), v->sctsPrincipal);
    // After a failure: again.
    Stats({1, 0, 0, 0, 0});
    v->scsfVentanaButtons5Click();
    EXPECT_EQ(PedidasGet(), 2);
    EXPECT_TRUE(v->sclValorGeneralMsg->isHidden());
    // Statistics shown: entering from the main page or the about page fetches nothing.
    v->scbOcultarValora->click();
    v->scsfVentanaButtons5Click();
    v->scsfVentanaButtons4Click();
    v->scsfVentanaButtons5Click();
    EXPECT_EQ(PedidasGet(), 2);
    // With transitions off, no fetch either.
    v->scbOcultarValora->click();
    v->sclValorGeneralMsg->setVisible(true);
    v->seaPageControl.SetTime(50);
    CambiarPagina(v->scpcSecciones, v->sctsValora);
    v->seaPageControl.SetTime(150);
    EXPECT_EQ(PedidasGet(), 2);
}

TEST_F(ValoraPagina, StarsPreviewChooseSendAndLock) {
    Stats({0, 0, 0, 1, 0});
    TfVnPrincipal* v = Crear();
    v->scsfVentanaButtons5Click();
    ASSERT_EQ(PedidasGet(), 1);
    ASSERT_TRUE(Abiertas(v));
    EXPECT_TRUE(v->scbValorEnviar->isHidden());

    // Hover previews; leaving before any click shows no stars.
    Entrar(v->sciMiEstrella[3]);
    EXPECT_EQ(Imagenes(v->sciMiEstrella), (std::array<int, 5>{kLlena, kLlena, kLlena, kVacia, kVacia}));
    EXPECT_EQ(v->sclMiValorTitulo->Caption(), QStringLiteral("RATING: THREE STARS"));
    Salir(v->sciMiEstrella[3]);
    EXPECT_EQ(Imagenes(v->sciMiEstrella), (std::array<int, 5>{kVacia, kVacia, kVacia, kVacia, kVacia}));
    EXPECT_EQ(v->sclMiValorTitulo->Caption(), QStringLiteral("RATING: NO STARS"));

    // A click chooses; leaving then shows the choice, not the empty row.
    Entrar(v->sciMiEstrella[4]);
    QTest::mouseClick(v->sciMiEstrella[4], Qt::LeftButton);
    EXPECT_EQ(MiValoracion, 4);
    EXPECT_FALSE(v->scbValorEnviar->isHidden());
    Salir(v->sciMiEstrella[4]);
    Entrar(v->sciMiEstrella[1]);
    Salir(v->sciMiEstrella[1]);
    EXPECT_EQ(Imagenes(v->sciMiEstrella), (std::array<int, 5>{kLlena, kLlena, kLlena, kLlena, kVacia}));
    EXPECT_EQ(v->sclMiValorTitulo->Caption(), QStringLiteral("RATING: FOUR STARS"));

    // Declining the question sends nothing.
    PulsarResultadoEnModal(mrNo);
    QTest::mouseClick(v->scbValorEnviar, Qt::LeftButton);
    EXPECT_EQ(PedidasSet(), 0);
    EXPECT_FALSE(v->scbValorEnviar->isHidden());
    EXPECT_EQ(UltimoTextoModal(), QStringLiteral("Send it?"));

    // A refused vote: the failure text, the send button back, the stars still open.
    Voto("OK");  // its first letter is dropped: not accepted
    PulsarResultadoEnModal(mrYes);
    QTest::mouseClick(v->scbValorEnviar, Qt::LeftButton);
    EXPECT_EQ(PedidasSet(), 1);
    EXPECT_EQ(vo_, "Votos4");
    EXPECT_EQ(v->sclMiValorMsg->Caption(), QStringLiteral("Not sent\nCheck the connection"));
    EXPECT_FALSE(v->sclMiValorMsg->isHidden());
    EXPECT_FALSE(v->scbValorEnviar->isHidden());
    EXPECT_TRUE(Abiertas(v));
    EXPECT_EQ(LeerRegistroValoracion(), 0);
    EXPECT_EQ(PedidasGet(), 1);

    // Another choice, accepted: recorded, locked, and the statistics fetched again from
    // their start positions.
    QTest::mouseClick(v->sciMiEstrella[5], Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([v] { return v->sclValorTitulo->y() == 38; }, 15000));
    Voto("#OK");
    Stats({0, 0, 0, 1, 1});
    // Where the title stands when the fetch after the accepted rating begins.
    int tituloAlPedir = 0;
    QTimer observador;
    observador.setInterval(0);
    QObject::connect(&observador, &QTimer::timeout, [&] {
        if (v->sclMiValorMsg->Caption() == QStringLiteral("Thanks") &&
            v->sclValorGeneralMsg->Caption() == QStringLiteral("Fetching the ratings")) {
            tituloAlPedir = v->sclValorTitulo->y();
            observador.stop();
        }
    });
    observador.start();
    PulsarResultadoEnModal(mrYes);
    QTest::mouseClick(v->scbValorEnviar, Qt::LeftButton);
    observador.stop();
    EXPECT_EQ(tituloAlPedir, -20);  // put back first, so it slides in again
    EXPECT_EQ(PedidasSet(), 2);
    EXPECT_EQ(vo_, "Votos5");
    EXPECT_EQ(v->sclMiValorMsg->Caption(), QStringLiteral("Thanks"));
    EXPECT_TRUE(v->scbValorEnviar->isHidden());
    EXPECT_FALSE(Abiertas(v));
    EXPECT_EQ(LeerRegistroValoracion(), 5);
    EXPECT_EQ(PedidasGet(), 2);
    EXPECT_EQ(v->lValorVotosTotal->Caption(), QStringLiteral("2 votes"));
    EXPECT_EQ(v->sclValorTitulo->Caption(), QStringLiteral("RATING: FIVE STARS"));

    // Locked: pointer and clicks change nothing.
    Entrar(v->sciMiEstrella[2]);
    QTest::mouseClick(v->sciMiEstrella[2], Qt::LeftButton);
    Salir(v->sciMiEstrella[2]);
    EXPECT_EQ(MiValoracion, 5);
    EXPECT_EQ(Imagenes(v->sciMiEstrella), (std::array<int, 5>{kLlena, kLlena, kLlena, kLlena, kLlena}));
    EXPECT_TRUE(v->scbValorEnviar->isHidden());
}

TEST_F(ValoraPagina, RecordedRatingLocksTheStarsForItsVersionOnly) {
    struct Caso {
        const char* version;  // version of the recorded rating
        int valor;
        bool abiertas;
        std::array<int, 5> imagenes;
        const char* titulo;
    } casos[] = {
        {"1.0", 3, false, {kLlena, kLlena, kLlena, kVacia, kVacia}, "RATING: THREE STARS"},
        {"1.0", 9, false, {kLlena, kLlena, kLlena, kLlena, kLlena}, "RATING: "},  // no key "Rate9"
        {"0.9", 4, true, {kVacia, kVacia, kVacia, kVacia, kVacia}, "RATING: NO STARS"},  // an older version
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.version + std::string(" ") + std::to_string(c.valor));
        Registrar(QString::fromLatin1(c.version), c.valor);
        IdiomaCargado = false;
        TfVnPrincipal* v = Crear();
        EXPECT_EQ(Abiertas(v), c.abiertas);
        EXPECT_EQ(MiValoracion, c.abiertas ? 0 : c.valor);
        EXPECT_EQ(Imagenes(v->sciMiEstrella), c.imagenes);
        EXPECT_EQ(v->sclMiValorTitulo->Caption(), QString::fromLatin1(c.titulo));
        // The pointer changes the row only while it is open.
        Entrar(v->sciMiEstrella[2]);
        QTest::mouseClick(v->sciMiEstrella[2], Qt::LeftButton);
        EXPECT_EQ(v->scbValorEnviar->isHidden(), !c.abiertas);
        EXPECT_EQ(MiValoracion, c.abiertas ? 2 : c.valor);
        ventana_.reset();
        MiValoracion = 0;
    }
    // The older version's key stays in the record.
    EXPECT_TRUE(platform::LeerTexto(ArchivoRegistroValoracion()).contains(ClaveRegistroValoracion(QStringLiteral("0.9"))));
}

TEST_F(ValoraPagina, AcceptedRatingThatCannotBeRecordedSaysSo) {
    TfVnPrincipal* v = Crear();
    // A file where the record's folder should be: the folder cannot be made.
    QDir(CarpetaEspecial(QStringLiteral("AppData"))).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(CarpetaEspecial(QStringLiteral("AppData"))));
    EscribirArchivo(CarpetaRegistroValoracion().chopped(1), QStringLiteral("not a folder"));
    QTest::mouseClick(v->sciMiEstrella[2], Qt::LeftButton);
    PulsarResultadoEnModal(mrYes);
    QTest::mouseClick(v->scbValorEnviar, Qt::LeftButton);
    EXPECT_EQ(PedidasSet(), 1);
    EXPECT_EQ(v->sclMiValorMsg->Caption(), QStringLiteral("Thanks\nNot recorded here"));
    EXPECT_GE(v->sclMiValorMsg->height(), v->sclMiValorMsg->sizeHint().height());
    EXPECT_FALSE(Abiertas(v));  // the server counted it
    EXPECT_TRUE(v->scbValorEnviar->isHidden());
    EXPECT_EQ(PedidasGet(), 1);
}
