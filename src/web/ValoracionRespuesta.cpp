/*
 * Parses the rating server's replies, turns the five vote counts into the figures the statistics
 * page shows, and builds request addresses. Replies are read from their second character, split
 * into lines and searched by name.
 */
#include "web/ValoracionRespuesta.h"

#include "platform/text/IniFile.h"
#include "platform/text/TextoArchivo.h"

#include <QUrl>
#include <limits>

QString TextoUsadoRespuesta(const QString& cuerpo) {
    return cuerpo.mid(1, LongitudRespuestaValoracion);
}

std::optional<QString> ValorDeLinea(const QStringList& lineas, const QString& nombre) {
    for (const QString& linea : lineas) {
        const qsizetype igual = linea.indexOf(u'=');
        if (igual < 0) continue;
        // Only the first "=" splits the line, so a value may itself hold "=".
        if (QStringView(linea).left(igual).compare(nombre, Qt::CaseInsensitive) == 0) return linea.mid(igual + 1);
    }
    return std::nullopt;
}

std::optional<std::array<int, 5>> VotosDeRespuesta(const QString& cuerpo) {
    const QStringList lineas = platform::DividirLineas(TextoUsadoRespuesta(cuerpo));
    std::array<int, 5> votos{};
    // A 64-bit sum of five int counts cannot overflow, so the check below sees the true total.
    qint64 total = 0;
    for (int k = 1; k <= 5; ++k) {
        const std::optional<QString> valor = ValorDeLinea(lineas, QStringLiteral("Votos") + QString::number(k));
        if (!valor) return std::nullopt;
        int v = 0;
        if (!platform::TextoAEntero(*valor, v) || v < 0) return std::nullopt;
        votos[k - 1] = v;
        total += v;
    }
    if (total > std::numeric_limits<int>::max()) return std::nullopt;
    return votos;
}

bool VotoAceptado(const QString& cuerpo) {
    return TextoUsadoRespuesta(cuerpo).startsWith(QStringLiteral("OK"), Qt::CaseSensitive);
}

tCifrasValoracion CalcularCifrasValoracion(const std::array<int, 5>& votos, int anchoCentro) {
    tCifrasValoracion c;
    c.Votos = votos;
    qint64 total = 0, suma = 0;
    for (int k = 1; k <= 5; ++k) {
        total += votos[k - 1];
        suma += qint64(k) * votos[k - 1];
    }
    c.Total = static_cast<int>(total);
    if (total == 0) return c;
    // Integer part of the average, plus one when its fraction is a half or more.
    c.Media = static_cast<int>(suma / total + ((suma % total) * 2 >= total ? 1 : 0));
    for (int k = 0; k < 5; ++k)
        c.Anchos[k] = static_cast<int>(qint64(votos[k]) * (qint64(anchoCentro) + 2) / total);
    return c;
}

QString DireccionPeticionValoracion(const QString& base, const QString& ruta,
                                    const std::vector<std::pair<QString, QString>>& pares) {
    QString direccion = base + ruta;
    QChar separador = u'?';
    for (const auto& [clave, valor] : pares) {
        direccion += separador;
        direccion += QString::fromLatin1(QUrl::toPercentEncoding(clave));
        direccion += u'=';
        direccion += QString::fromLatin1(QUrl::toPercentEncoding(valor));
        // The first pair follows "?" and the rest follow "&"; with no pairs the address is base +
        // ruta. Percent-encoding keeps an "&" or "=" inside a key or value from splitting pairs.
        separador = u'&';
    }
    return direccion;
}
