/*
 * Runs the rating page's two requests and turns each reply into a result struct that the page
 * applies. Both requests go through Pedir, which fetches with the instance's time limit and
 * decodes the bytes as UTF-8. ValorReintentar then parses the five counts and computes the
 * figures, writing TotalVotos and ValoracionMedia as it goes. ValorEnviar checks that the server
 * accepted the rating and then records the value locally. A failure comes back as a Mensaje for
 * the user and an Error with the technical reason.
 */
#include "web/ValoracionWeb.h"

#include "app/QeFunciones.h"
#include "platform/http/ClienteHTTP.h"
#include "web/Actualizacion.h"
#include "web/ValoracionRegistro.h"
#include "web/ValoracionTextos.h"

#include <QStringDecoder>

namespace {

// The failure text puts the specific message and the general Internet hint on two lines, separated
// by CR LF.
QString TextoFallo(const QString& clave) {
    return TextoIdioma(clave) + QStringLiteral("\r\n") + TextoIdioma(QStringLiteral("Internet"));
}

}  // namespace

// Uses the default locale given in the other constructor's declaration.
ValoracionWeb::ValoracionWeb() : ValoracionWeb(DireccionServidorWeb()) {}

ValoracionWeb::ValoracionWeb(QString base, QLocale locale) : base_(std::move(base)), locale_(std::move(locale)) {}

bool ValoracionWeb::Pedir(const QString& direccion, QString& cuerpo, QString& error) const {
    // A new client is made for each request, so each call uses the current limite_.
    platform::ClienteHTTP cliente(limite_);
    QByteArray bytes;
    if (!cliente.Get(direccion, bytes, &error)) return false;
    // A leading byte-order mark stays a character of the text, as the reply's first character.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    cuerpo = utf8.decode(bytes);
    return true;
}

tValorReintentar ValoracionWeb::ValorReintentar() const {
    tValorReintentar r;
    const QString direccion = DireccionPeticionValoracion(base_, QStringLiteral("/rateGet.php"),
                                                          {{QStringLiteral("Ap"), NombreAplicacion()}});
    QString cuerpo;
    std::optional<std::array<int, 5>> votos;
    if (!Pedir(direccion, cuerpo, r.Error)) {
        r.Mensaje = TextoFallo(QStringLiteral("RateUsersFail"));
        return r;
    }
    votos = VotosDeRespuesta(cuerpo);
    if (!votos) {
        // VotosDeRespuesta gives no reason of its own when parsing fails, so a fixed technical
        // reason is set here.
        r.Error = QStringLiteral("The reply holds no whole number for each of Votos1 to Votos5");
        r.Mensaje = TextoFallo(QStringLiteral("RateUsersFail"));
        return r;
    }

    r.Correcto = true;
    r.Cifras = CalcularCifrasValoracion(*votos, anchoCentro_);
    // TotalVotos is written for every usable reply, zero included, but ValoracionMedia only when
    // there are votes, so a fetch with no votes leaves the previous average in place.
    TotalVotos = r.Cifras.Total;
    r.HayVotos = r.Cifras.Total != 0;
    if (!r.HayVotos) {
        // With no votes only the Rate0 title is filled; Estrellas, TextosVotos and TextoTotal keep
        // their defaults.
        r.Titulo = TextoIdioma(QStringLiteral("Rate0"));
        return r;
    }
    ValoracionMedia = r.Cifras.Media;
    r.Titulo = TituloValoracion(r.Cifras.Media, locale_);
    r.Estrellas = ImagenesEstrellas(r.Cifras.Media);
    for (int k = 0; k < 5; ++k) r.TextosVotos[k] = TextoCuentaVotos(r.Cifras.Votos[k], locale_);
    r.TextoTotal = TextoTotalVotos(r.Cifras.Total, locale_);
    return r;
}

tValorEnviar ValoracionWeb::ValorEnviar(int valor) const {
    tValorEnviar r;
    const QString direccion = DireccionPeticionValoracion(
        base_, QStringLiteral("/rateSet.php"),
        {{QStringLiteral("Ap"), NombreAplicacion()}, {QStringLiteral("Vo"), QStringLiteral("Votos") + QString::number(valor)}});
    QString cuerpo;
    if (!Pedir(direccion, cuerpo, r.Error)) {
        r.Mensaje = TextoFallo(QStringLiteral("RateSendFail"));
        return r;
    }
    if (!VotoAceptado(cuerpo)) {
        r.Error = QStringLiteral("The server did not accept the rating");
        r.Mensaje = TextoFallo(QStringLiteral("RateSendFail"));
        return r;
    }

    // Acceptance and the local record are separate: a rating the server took stays Aceptada even
    // when the record cannot be written.
    r.Aceptada = true;
    r.Mensaje = TextoIdioma(QStringLiteral("RateSent"));
    QString error;
    r.Guardada = GuardarRegistroValoracion(valor, &error);
    if (!r.Guardada) {
        r.Error = error;
        QString aviso = TextoIdioma(QStringLiteral("RateSaveFail"));
        // An empty translation for RateSaveFail falls back to an English text that carries the
        // error.
        if (aviso.isEmpty()) aviso = QStringLiteral("Your rating could not be recorded on this computer: %1").arg(error);
        r.Mensaje += QStringLiteral("\r\n") + aviso;
    }
    return r;
}
