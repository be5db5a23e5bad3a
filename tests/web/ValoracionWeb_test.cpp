// The rating requests against a local server, and the rating record they write.
#include "app/QeFunciones.h"
#include "support/ServidorHttp.h"
#include "web/ValoracionRegistro.h"
#include "web/ValoracionTextos.h"
#include "web/ValoracionWeb.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// A fixed US English locale, so counts are grouped with commas: 1234 shows as "1,234".
const QLocale Ingles(QLocale::English, QLocale::UnitedStates);

class ValoracionWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The texts that the code under test looks up by key. TextosIdioma points at this member,
        // so the pointer is valid only while the fixture lives, and TearDown clears it.
        lineas_ = QStringList{
            QStringLiteral("Rate=Rating"),          QStringLiteral("Rate0=Not rated"),
            QStringLiteral("Rate2=Fair"),           QStringLiteral("Rate3=Good"),
            QStringLiteral("Rate5=Excellent"),      QStringLiteral("RateVote=rating"),
            QStringLiteral("RateVotes=ratings"),    QStringLiteral("RateNoVotes=No ratings yet"),
            QStringLiteral("RateUsersFail=No stats"), QStringLiteral("RateSendFail=Not sent"),
            QStringLiteral("RateSent=Thanks"),      QStringLiteral("Internet=Check the connection")};
        TextosIdioma = &lineas_;
        // Points the application data folder at the temporary directory, so each test starts
        // without a rating record.
        qputenv("PARLOMIR_APPDATA", appdata_.path().toUtf8());
        VersionPrograma = QStringLiteral("1.5");
        // Globals that a successful fetch updates, reset so one test's values never reach the
        // next.
        TotalVotos = 0;
        ValoracionMedia = 0;
        // Makes one handler per route. Under the mutex it counts the request, records the route
        // tag and the Ap and Vo query values, then answers with the status set through Responder,
        // sending the body only for 200.
        auto responder = [this](const char* ruta) {
            return [this, ruta](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard<std::mutex> l(m_);
                ++peticiones_;
                ruta_ = ruta;
                ap_ = req.get_param_value("Ap");
                vo_ = req.get_param_value("Vo");
                if (status_ != 200) {
                    res.status = status_;
                    return;
                }
                res.set_content(cuerpo_, "text/plain; charset=utf-8");
            };
        };
        servidor_.Servidor().Get("/rateGet.php", responder("get"));
        servidor_.Servidor().Get("/rateSet.php", responder("set"));
        // Adds the extra routes that the hostile-server test reaches through paths such as /goteo
        // and /redirige.
        servidor_.AnadirRutasHostiles();
        servidor_.Iniciar();
    }
    void TearDown() override {
        qunsetenv("PARLOMIR_APPDATA");
        TextosIdioma = nullptr;
    }
    // A new client for each call, on the local server's base address, using the English locale.
    ValoracionWeb Web() const { return ValoracionWeb(servidor_.Base(), Ingles); }
    // Sets the next reply; any status other than 200 is sent without the body.
    void Responder(const std::string& cuerpo, int status = 200) {
        std::lock_guard<std::mutex> l(m_);
        cuerpo_ = cuerpo;
        status_ = status;
    }
    static std::string Votos(int v1, int v2, int v3, int v4, int v5) {
        // A reply in the server's form: the UTF-8 byte order mark, three bytes that decode to one
        // character, followed by Votos1 to Votos5 as key=value lines ending in CR LF. That one
        // character takes the first position, which replies are read after.
        return "\xEF\xBB\xBFVotos1=" + std::to_string(v1) + "\r\nVotos2=" + std::to_string(v2) + "\r\nVotos3=" +
               std::to_string(v3) + "\r\nVotos4=" + std::to_string(v4) + "\r\nVotos5=" + std::to_string(v5) + "\r\n";
    }

    QTemporaryDir appdata_;
    QStringList lineas_;
    prueba::ServidorHttp servidor_;
    std::mutex m_;
    int peticiones_ = 0;
    std::string cuerpo_, ruta_, ap_, vo_;
    int status_ = 200;
};

}  // namespace

TEST_F(ValoracionWebTest, FetchGivesEveryFigureAndText) {
    struct Caso {
        std::array<int, 5> votos;
        // The mean star value, rounded: one 4 and one 5 give 4.5, read as 5; two 1s and a 5 give
        // 7/3, read as 2.
        int media;
        // A bar's width is its count times 236 over the total, truncated: with 2 and 1 out of 3,
        // 472/3 gives 157 and 236/3 gives 78.
        std::array<int, 5> anchos;
        // The Rate text for the average, after "Rating: ", all upper-cased.
        const char* titulo;
        std::array<const char*, 5> cuentas;
        // The count is formatted by the locale, followed by RateVote when it is 1 and RateVotes
        // otherwise.
        const char* total;
    } casos[] = {
        {{0, 0, 0, 1, 1}, 5, {0, 0, 0, 118, 118}, "RATING: EXCELLENT", {"0", "0", "0", "1", "1"}, "2 ratings"},
        {{2, 0, 0, 0, 1}, 2, {157, 0, 0, 0, 78}, "RATING: FAIR", {"2", "0", "0", "0", "1"}, "3 ratings"},
        {{0, 0, 1, 0, 0}, 3, {0, 0, 236, 0, 0}, "RATING: GOOD", {"0", "0", "1", "0", "0"}, "1 rating"},
        {{0, 0, 0, 0, 1234}, 5, {0, 0, 0, 0, 236}, "RATING: EXCELLENT", {"0", "0", "0", "0", "1,234"}, "1,234 ratings"},
    };
    for (const Caso& c : casos) {
        const auto& v = c.votos;
        Responder(Votos(v[0], v[1], v[2], v[3], v[4]));
        const tValorReintentar r = Web().ValorReintentar();
        ASSERT_TRUE(r.Correcto) << r.Error.toStdString();
        EXPECT_TRUE(r.HayVotos);
        EXPECT_TRUE(r.Mensaje.isEmpty());
        EXPECT_EQ(r.Cifras.Votos, v);
        EXPECT_EQ(r.Cifras.Media, c.media);
        EXPECT_EQ(r.Cifras.Anchos, c.anchos);
        EXPECT_EQ(r.Titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(r.Estrellas, ImagenesEstrellas(c.media));
        for (int k = 0; k < 5; ++k) EXPECT_EQ(r.TextosVotos[k], QString::fromUtf8(c.cuentas[k]));
        EXPECT_EQ(r.TextoTotal, QString::fromUtf8(c.total));
        // A successful fetch also stores the average and the total in the globals.
        EXPECT_EQ(ValoracionMedia, c.media);
        EXPECT_EQ(TotalVotos, r.Cifras.Total);
    }
    // ruta_ and ap_ keep only the last request's values, so these checks cover the final case.
    EXPECT_EQ(ruta_, "get");
    EXPECT_EQ(ap_, "Parlomir");
}

// After a fetch with votes, an all-zero reply still succeeds but has no votes. The title is the
// Rate0 text as written, TotalVotos becomes 0, and ValoracionMedia keeps the 3 from the first
// fetch.
TEST_F(ValoracionWebTest, AllZeroCountsChangeOnlyTheTitleAndTheTotal) {
    Responder(Votos(0, 0, 1, 0, 0));
    ASSERT_TRUE(Web().ValorReintentar().Correcto);
    Responder(Votos(0, 0, 0, 0, 0));
    const tValorReintentar r = Web().ValorReintentar();
    ASSERT_TRUE(r.Correcto);
    EXPECT_FALSE(r.HayVotos);
    EXPECT_EQ(r.Titulo, QStringLiteral("Not rated"));  // not upper-cased
    EXPECT_EQ(ValoracionMedia, 3);                      // the previous average stays
    EXPECT_EQ(TotalVotos, 0);
    // With no votes, the total text is RateNoVotes instead of a count.
    EXPECT_EQ(TextoTotalVotos(TotalVotos, Ingles), QStringLiteral("No ratings yet"));
}

TEST_F(ValoracionWebTest, RepliesAreReadAfterTheirFirstCharacter) {
    // One character before the first line: that line is read.
    Responder("#Votos1=3\nvOTOS3=7\nVotos2=0\nVotos3=9\nVotos4=0\nVotos5=0");
    tValorReintentar r = Web().ValorReintentar();
    ASSERT_TRUE(r.Correcto);
    // vOTOS3=7 comes before Votos3=9, so 7 is used, and the # in front is the skipped character.
    EXPECT_EQ(r.Cifras.Votos, (std::array<int, 5>{3, 0, 7, 0, 0}));  // any case; the first line wins

    // A reply that starts with the line itself loses its first letter, and with it the key.
    Responder("Votos1=3\nVotos2=0\nVotos3=0\nVotos4=0\nVotos5=0");
    r = Web().ValorReintentar();
    // Without the leading character Votos1 is missing, and the fetch fails with RateUsersFail and
    // Internet joined by CR LF.
    EXPECT_FALSE(r.Correcto);
    EXPECT_EQ(r.Mensaje, QStringLiteral("No stats\r\nCheck the connection"));
}

TEST_F(ValoracionWebTest, NothingBeyondCharacter69697IsRead) {
    // The leading x is the character that reading skips.
    const std::string cabeza = "xVotos1=1\nVotos2=0\nVotos3=0\nVotos4=0\n";
    // The last line "Votos5=12" is cut after its "1", the 69,697th character.
    std::string cuerpo = cabeza + std::string(69697 - cabeza.size() - std::string("\nVotos5=1").size(), 'z');
    cuerpo += "\nVotos5=1";
    ASSERT_EQ(cuerpo.size(), 69697u);
    Responder(cuerpo + "2");
    tValorReintentar r = Web().ValorReintentar();
    ASSERT_TRUE(r.Correcto);
    EXPECT_EQ(r.Cifras.Votos[4], 1);

    // A line that starts beyond it is not seen at all.
    Responder(cabeza + std::string(69697 - cabeza.size(), 'z') + "\nVotos5=1\n");
    r = Web().ValorReintentar();
    EXPECT_FALSE(r.Correcto);
}

TEST_F(ValoracionWebTest, UnusableRepliesAndFailedRequestsAreFailedFetches) {
    // Stored values set beforehand, so the test can see that no failure touches them.
    const int previo = 4;
    ValoracionMedia = previo;
    TotalVotos = 8;
    const char* cuerpos[] = {
        "xVotos1=1\nVotos2=0\nVotos3=0\nVotos4=0",            // Votos5 missing
        "xVotos1=1\nVotos2=many\nVotos3=0\nVotos4=0\nVotos5=0",  // not a number
        "xVotos1=1\nVotos2=1.5\nVotos3=0\nVotos4=0\nVotos5=0",   // not a whole number
        "xVotos1=1\nVotos2=-4\nVotos3=0\nVotos4=0\nVotos5=0",    // negative
        "xVotos1=\nVotos2=0\nVotos3=0\nVotos4=0\nVotos5=0",      // empty
        "xVotos1=2000000000\nVotos2=2000000000\nVotos3=0\nVotos4=0\nVotos5=0",  // total beyond 32 bits
        "x",
        "",
    };
    // Every unusable body fails with the same message, RateUsersFail and Internet joined by CR LF,
    // while Error carries a non-empty detail.
    for (const char* c : cuerpos) {
        Responder(c);
        const tValorReintentar r = Web().ValorReintentar();
        EXPECT_FALSE(r.Correcto) << c;
        EXPECT_EQ(r.Mensaje, QStringLiteral("No stats\r\nCheck the connection")) << c;
        EXPECT_FALSE(r.Error.isEmpty()) << c;
    }
    // A 500 status fails even though its body, unsent, would have parsed.
    Responder(Votos(0, 0, 0, 1, 1), 500);
    EXPECT_FALSE(Web().ValorReintentar().Correcto);
    // So is a server that does not answer at all.
    EXPECT_FALSE(ValoracionWeb(QStringLiteral("http://127.0.0.1:1"), Ingles).ValorReintentar().Correcto);
    // None of the failed fetches changed the stored average or total.
    EXPECT_EQ(ValoracionMedia, previo);
    EXPECT_EQ(TotalVotos, 8);
}

// A vote is accepted only when the characters after the first begin with an upper-case "OK";
// anything after it, such as AY or CR LF, is allowed. A bare "OK" fails because its O is the
// skipped character.
TEST_F(ValoracionWebTest, OnlyAnOkAfterTheFirstCharacterAcceptsAVote) {
    struct Caso {
        const char* cuerpo;
        bool aceptada;
    } casos[] = {{"xOK", true}, {"\xEF\xBB\xBFOK\r\n", true}, {"xOKAY", true}, {"OK", false},
                 {"xok", false}, {"xOk", false}, {"x OK", false}, {"xO", false}, {"", false}};
    for (const Caso& c : casos) {
        Responder(c.cuerpo);
        const tValorEnviar r = Web().ValorEnviar(4);
        EXPECT_EQ(r.Aceptada, c.aceptada) << c.cuerpo;
        EXPECT_EQ(r.Guardada, c.aceptada) << c.cuerpo;
        EXPECT_EQ(r.Mensaje, c.aceptada ? QStringLiteral("Thanks") : QStringLiteral("Not sent\r\nCheck the connection"))
            << c.cuerpo;
        // The record file exists exactly when the vote was accepted. It is removed after each
        // case, so the next one starts without it.
        EXPECT_EQ(QFile::exists(ArchivoRegistroValoracion()), c.aceptada) << c.cuerpo;
        QFile::remove(ArchivoRegistroValoracion());
    }
    EXPECT_EQ(ruta_, "set");
    EXPECT_EQ(ap_, "Parlomir");
    // The vote goes out as Vo, "Votos" followed by the star count, here 4.
    EXPECT_EQ(vo_, "Votos4");

    // A 500 status rejects even an OK body, and nothing is recorded.
    Responder("xOK", 500);
    EXPECT_FALSE(Web().ValorEnviar(4).Aceptada);
    EXPECT_FALSE(QFile::exists(ArchivoRegistroValoracion()));
}

TEST_F(ValoracionWebTest, AnAcceptedVoteIsRecordedForThisVersionOnly) {
    // With no record, reading gives 0. By this point the KVZ folder exists while the file does
    // not.
    EXPECT_EQ(LeerRegistroValoracion(), 0);
    EXPECT_FALSE(QFile::exists(ArchivoRegistroValoracion()));  // reading never seeds it
    EXPECT_TRUE(QDir(appdata_.path() + QStringLiteral("/KVZ")).exists());

    Responder("xOK");
    ASSERT_TRUE(Web().ValorEnviar(4).Guardada);
    QFile archivo(appdata_.path() + QStringLiteral("/KVZ/Config.kvz"));
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();
    // No UTF-16 little-endian byte order mark at the start.
    EXPECT_FALSE(bytes.startsWith("\xFF\xFE"));  // 8-bit text
    EXPECT_TRUE(bytes.contains("[Default]"));
    // The entry's key is a fixed identifier, a hyphen and VersionPrograma, here 1.5. Its value is
    // the star count sent.
    EXPECT_TRUE(bytes.contains("2109E9B8-7EF7-4BC2-93F1-5A3D1C02A7B7-1.5=4"));

    // The next start finds it and the stars are locked.
    EXPECT_EQ(LeerRegistroValoracion(), 4);
    // Any recorded rating locks the stars at start; 0 leaves them open.
    EXPECT_FALSE(EstrellasUsuarioInicio(LeerRegistroValoracion()).Abiertas);

    // A new version finds no rating; sending one keeps the old key.
    VersionPrograma = QStringLiteral("1.6");
    // The version is part of the key, so under 1.6 nothing is found.
    EXPECT_EQ(LeerRegistroValoracion(), 0);
    EXPECT_TRUE(EstrellasUsuarioInicio(LeerRegistroValoracion()).Abiertas);
    // The 1.6 vote is written beside the 1.5 entry, which keeps its value.
    ASSERT_TRUE(Web().ValorEnviar(2).Guardada);
    EXPECT_EQ(LeerRegistroValoracion(QStringLiteral("1.5")), 4);
    EXPECT_EQ(LeerRegistroValoracion(QStringLiteral("1.6")), 2);
}

TEST_F(ValoracionWebTest, RecordValuesThatAreNoWholeNumberReadAsNone) {
    // Writes a record by hand: a 1.5 entry whose value is not a number, and a 1.6 entry of 9.
    ASSERT_TRUE(QDir().mkpath(CarpetaRegistroValoracion()));
    QFile archivo(ArchivoRegistroValoracion());
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    archivo.write("[default]\r\n2109e9b8-7ef7-4bc2-93f1-5a3d1c02a7b7-1.5=four\r\n"
                  "2109E9B8-7EF7-4BC2-93F1-5A3D1C02A7B7-1.6=9\r\n");
    archivo.close();
    // A value that is not a whole number reads as 0, the same as no rating.
    EXPECT_EQ(LeerRegistroValoracion(QStringLiteral("1.5")), 0);
    EXPECT_EQ(LeerRegistroValoracion(QStringLiteral("1.6")), 9);  // recorded whatever its size
    // Any recorded value other than 0 locks the stars, even one above 5.
    EXPECT_FALSE(EstrellasUsuarioInicio(9).Abiertas);
}

TEST_F(ValoracionWebTest, AnAcceptedVoteThatCannotBeRecordedIsReported) {
    // A file where the folder should be, then a folder where the file should be.
    for (bool carpetaBloqueada : {true, false}) {
        // Removes both a folder and a plain file of that name, so each pass starts only with its
        // own blocker.
        QDir(CarpetaRegistroValoracion()).removeRecursively();
        QFile::remove(appdata_.path() + QStringLiteral("/KVZ"));
        // A plain file named KVZ keeps the folder from being made. Otherwise a folder at the
        // record file's own path keeps the file from being written.
        if (carpetaBloqueada) {
            QFile bloqueo(appdata_.path() + QStringLiteral("/KVZ"));
            ASSERT_TRUE(bloqueo.open(QIODevice::WriteOnly));
        } else {
            ASSERT_TRUE(QDir().mkpath(ArchivoRegistroValoracion()));
        }
        Responder("xOK");
        const tValorEnviar r = Web().ValorEnviar(5);
        // The server's OK still counts as accepted, but the vote is not saved. The message is
        // RateSent, then CR LF and a line that names the KVZ path.
        EXPECT_TRUE(r.Aceptada);
        EXPECT_FALSE(r.Guardada);
        EXPECT_TRUE(r.Mensaje.startsWith(QStringLiteral("Thanks\r\n"))) << r.Mensaje.toStdString();
        EXPECT_TRUE(r.Mensaje.contains(QStringLiteral("KVZ"))) << r.Mensaje.toStdString();
        // After the failed write, reading still finds no rating.
        EXPECT_EQ(LeerRegistroValoracion(), 0);
    }
}

TEST_F(ValoracionWebTest, HostileServersGiveFailedFetchesAndSendingsWithinTheLimit) {
    ValoracionMedia = 4;
    TotalVotos = 8;
    // The program's limit is LimitePeticionValoracion; a shorter one keeps this test quick.
    for (const char* base : {"/goteo", "/parado", "/inunda", "/grande", "/bucle", "/redirige/goteo", "/redirige/inunda"}) {
        ValoracionWeb web(servidor_.Base() + QString::fromUtf8(base), Ingles);
        web.SetLimitePeticion(std::chrono::seconds(2));
        const tValorReintentar r = web.ValorReintentar();
        EXPECT_FALSE(r.Correcto) << base;
        EXPECT_EQ(r.Mensaje, QStringLiteral("No stats\r\nCheck the connection")) << base;
        EXPECT_FALSE(r.Error.isEmpty()) << base;
        const tValorEnviar e = web.ValorEnviar(3);
        EXPECT_FALSE(e.Aceptada) << base;
        EXPECT_EQ(e.Mensaje, QStringLiteral("Not sent\r\nCheck the connection")) << base;
    }
    // The failures left the stored figures unchanged and wrote no record.
    EXPECT_EQ(ValoracionMedia, 4);
    EXPECT_EQ(TotalVotos, 8);
    EXPECT_FALSE(QFile::exists(ArchivoRegistroValoracion()));

    // Redirects to the real pages are followed.
    Responder(Votos(0, 0, 1, 0, 0));
    // A bare /redirige reaches the real pages, so the reply set through Responder is parsed there,
    // while /redirige/goteo and /redirige/inunda above failed.
    EXPECT_TRUE(ValoracionWeb(servidor_.Base() + QStringLiteral("/redirige"), Ingles).ValorReintentar().Correcto);
    Responder("xOK");
    EXPECT_TRUE(ValoracionWeb(servidor_.Base() + QStringLiteral("/redirige"), Ingles).ValorEnviar(3).Aceptada);
}
