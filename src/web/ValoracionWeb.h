#pragma once
// The two requests of the rating page and everything they change apart from the widgets:
// fetching the users' ratings (the core of scbValorReintentarClick) and sending the user's own
// rating (the core of scbValorEnviarClick, after the confirmation). Both are synchronous GETs
// on the maker's web server by the program's request convention; neither raises.
#include "web/ValoracionRespuesta.h"

#include <QLocale>
#include <QString>
#include <array>
#include <chrono>

// Each request of the rating page may take this long at most.
inline constexpr std::chrono::seconds LimitePeticionValoracion{20};

// The outcome of a fetch, with every figure and text the statistics show.
struct tValorReintentar {
    bool Correcto = false;  // false: the request failed or the reply was unusable
    QString Mensaje;        // failed: the status text ("RateUsersFail", CR LF, "Internet")
    QString Error;          // failed: the technical reason
    // Correcto only:
    bool HayVotos = false;  // false (all counts 0): only Titulo changes; stars, bars, counts,
                            // total label and ValoracionMedia keep what they held
    tCifrasValoracion Cifras;
    QString Titulo;                         // sclValorTitulo
    std::array<int, 5> Estrellas{};         // picture of sciEstrella1..5 (HayVotos only)
    std::array<QString, 5> TextosVotos;     // lValorVotos1..5 (HayVotos only)
    QString TextoTotal;                     // lValorVotosTotal (HayVotos only)
};

// The outcome of sending a rating.
struct tValorEnviar {
    bool Aceptada = false;  // the server accepted the rating: lock the stars, fetch again
    bool Guardada = false;  // the record holds it (Aceptada only)
    QString Mensaje;        // sclMiValorMsg: "RateSent", or the failure text ("RateSendFail",
                            // CR LF, "Internet"); after an accepted rating that could not be
                            // recorded, "RateSent", CR LF and why the record failed
    QString Error;          // technical reason of a failure
};

class ValoracionWeb {
public:
    // The maker's web server (PARLOMIR_SERVER overrides it); counts in the user's locale.
    ValoracionWeb();
    explicit ValoracionWeb(QString base, QLocale locale = QLocale::system());

    // Width of iValorVotosBarraCENTRO1 at the time of the fetch (234 as designed).
    void SetAnchoCentro(int ancho) { anchoCentro_ = ancho; }
    // The overall limit of each request, LimitePeticionValoracion unless changed.
    void SetLimitePeticion(std::chrono::milliseconds limite) { limite_ = limite; }

    // GET /rateGet.php?Ap=Parlomir. On success sets TotalVotos, and ValoracionMedia when
    // there are ratings.
    tValorReintentar ValorReintentar() const;

    // GET /rateSet.php?Ap=Parlomir&Vo=Votos<valor>; when accepted, records `valor` under the
    // current version's key in Config.kvz.
    tValorEnviar ValorEnviar(int valor) const;

    static QString NombreAplicacion() { return QStringLiteral("Parlomir"); }

private:
    bool Pedir(const QString& direccion, QString& cuerpo, QString& error) const;

    QString base_;
    QLocale locale_;
    int anchoCentro_ = AnchoCentroBarraValoracion;
    std::chrono::milliseconds limite_ = LimitePeticionValoracion;
};
