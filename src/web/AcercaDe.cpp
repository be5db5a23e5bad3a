#include "web/AcercaDe.h"

#include "app/TextosCifrados.h"
#include "platform/shell/AbrirDireccion.h"

#include <QDate>

namespace {

bool IdiomaConPaginas(const QString& idioma) {
    // Exact, case-sensitive match: "es" or "Es" counts as a code without pages.
    return idioma == QStringLiteral("CA") || idioma == QStringLiteral("EN") || idioma == QStringLiteral("ES");
}

}  // namespace

QString LineaCopyright(int anio) {
    QString linea = QStringLiteral("\u00A9 2017 ");
    // In the first year the line shows that year alone; any later year makes it a range.
    if (anio > 2017) linea += QStringLiteral("- ") + QString::number(anio) + u' ';
    return linea + CifrarTexto(TitularCopyrightCifrado());
}

QString LineaCopyright() {
    return LineaCopyright(QDate::currentDate().year());
}

QString TituloEnlaceWeb() {
    return CifrarTexto(TituloEnlaceWebCifrado());
}

QString DireccionWeb(const QString& idioma) {
    if (!IdiomaConPaginas(idioma)) return CifrarTexto(WebInicioCifrado());
    return CifrarTexto(WebInicioCifrado()) + idioma.toLower() + CifrarTexto(WebFinCifrado());
}

QString DireccionDonativo(const QString& idioma) {
    // Unlike DireccionWeb, an unlisted code still gets a full address, with the "en" part.
    const QString parte = IdiomaConPaginas(idioma) ? idioma.toLower() : QStringLiteral("en");
    return CifrarTexto(DonativoInicioCifrado()) + parte + CifrarTexto(DonativoFinCifrado());
}

void AbrirDireccionWeb(const QString& idioma) {
    platform::AbrirDireccion(DireccionWeb(idioma));
}

void AbrirDireccionDonativo(const QString& idioma) {
    platform::AbrirDireccion(DireccionDonativo(idioma));
}

QColor ColorEnlace(bool encima) {
    return encima ? QColor(0, 128, 0) : QColor(0, 0, 255);
}
