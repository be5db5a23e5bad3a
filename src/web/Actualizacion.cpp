/*
 * Decides once a day at start-up whether to fetch the newest version text from the server. It
 * retries the request while the user asks, records the day of a successful fetch and, when the
 * offered version is newer, offers to open the download page. ComprobacionPendiente gates it,
 * EsMasNueva compares the versions and DireccionDescarga picks the page by language.
 */
#include "web/Actualizacion.h"

#include "app/Arranque.h"
#include "app/QeFunciones.h"
#include "app/TextosCifrados.h"
#include "app/Ventanas.h"
#include "platform/http/ClienteHTTP.h"
#include "platform/shell/AbrirDireccion.h"
#include "platform/vcl/Excepciones.h"

#include <QDate>

bool ComprobacionPendiente(bool activada, const QString& ultima, qint64 hoyJuliano) {
    if (!activada) return false;
    if (ultima.isEmpty()) return true;
    bool ok = false;
    const qint64 n = ultima.toLongLong(&ok, 10);
    // A text that is no number, or a number that is no valid Julian day, counts as no check done,
    // so the check runs rather than being skipped for ever.
    if (!ok || !QDate::fromJulianDay(n).isValid()) return true;
    return n != hoyJuliano;
}

QString IdiomaDireccionDescarga(const QString& idioma) {
    // Only the exact codes "CA" and "ES" get their own lower-case part; "EN" and every other code
    // fall to "en".
    if (idioma == QStringLiteral("CA") || idioma == QStringLiteral("ES")) return idioma.toLower();
    return QStringLiteral("en");
}

QString DireccionDescarga(const QString& idioma) {
    return CifrarTexto(DescargaInicioCifrado()) + IdiomaDireccionDescarga(idioma) + CifrarTexto(DescargaFinCifrado());
}

QString DireccionServidorWeb() {
    return platform::DireccionServidor(CifrarTexto(ServidorWebCifrado()));
}

namespace {

// True when the offered version is newer; false also when either text is no version.
bool EsMasNueva(const QString& propia, const QString& disponible) {
    try {
        return VersionANumero(propia) < VersionANumero(disponible);
    } catch (const vcl::EConvertError&) {
        return false;
    }
}

}  // namespace

bool ComprobacionActualizacion() {
    // The global now holds the gate's result, so later code sees false whenever no check was due.
    ComprobarActualizacion = ComprobacionPendiente(ComprobarActualizacion, UltimaComprobacion,
                                                   QDate::currentDate().toJulianDay());
    if (!ComprobarActualizacion) return false;

    platform::ClienteHTTP ClienteHTTP(LimiteComprobacionActualizacion);
    const QString direccion = DireccionServidorWeb() + QStringLiteral("/app/Parlomir.txt");
    // Retries until a fetch succeeds. Any dialog answer but OK ends the check without recording
    // the day, so the next start tries again.
    for (;;) {
        QByteArray cuerpo;
        if (ClienteHTTP.Get(direccion, cuerpo)) {
            VersionDisponible = QString::fromUtf8(cuerpo);
            break;
        }
        const int r = MensajeDlg(TextoIdioma(QStringLiteral("UpdateChekFail")) + QStringLiteral("\r\n\r\n") +
                                     TextoIdioma(QStringLiteral("Internet")),
                                 mtWarning, mbOK | mbCancel,
                                 {TextoIdioma(QStringLiteral("UpdateRetry")), TextoIdioma(QStringLiteral("UpdateCancel"))},
                                 nullptr);
        if (r != mrOk) return false;
    }

    try {
        // The day is recorded before the versions are compared, so one successful fetch a day
        // suffices whatever it offers.
        AbrirConfig();
        Config->WriteString(SeccionConfig, QStringLiteral("CheckUpdateLast"),
                            QString::number(QDate::currentDate().toJulianDay()));
        CerrarConfig();
    } catch (const vcl::Exception&) {
        // The next start checks again; nothing else depends on the record.
        CerrarConfig();
    }

    if (!EsMasNueva(VersionPrograma, VersionDisponible)) return false;

    MensajeActualizacion = TextoIdioma(QStringLiteral("UpdateNew"));
    // The language text's [VER1] and [VER2] markers take the running and the offered version.
    MensajeActualizacion = ReemplazarMarcador(MensajeActualizacion, QStringLiteral("[VER1]"), VersionPrograma);
    MensajeActualizacion = ReemplazarMarcador(MensajeActualizacion, QStringLiteral("[VER2]"), VersionDisponible);
    const int r = MensajeDlg(MensajeActualizacion, mtInformation, mbOK | mbCancel,
                             {TextoIdioma(QStringLiteral("UpdateDownload")), TextoIdioma(QStringLiteral("UpdateCancel"))},
                             nullptr);
    if (r != mrOk) return false;
    platform::AbrirDireccion(DireccionDescarga(IdiomaActual));
    return true;
}
