#pragma once
// The replies of the rating server and the figures the statistics show. The statistics reply
// ("/rateGet.php") holds lines "Votos1=..".."Votos5=.."; the vote reply ("/rateSet.php")
// accepts a rating with "OK". Both replies start with one character that is never read.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>
#include <vector>

// How many characters of a reply are read after its first one.
inline constexpr int LongitudRespuestaValoracion = 69696;
// Width of the middle image of a designed bar frame; a full bar is this + 2 pixels.
inline constexpr int AnchoCentroBarraValoracion = 234;

// The part of a reply that is read: characters 2 .. 69,697.
QString TextoUsadoRespuesta(const QString& cuerpo);

// The value of the first line "name=value" whose name (the part before its first "=")
// equals `nombre`, ignoring letter case; nullopt when there is none.
std::optional<QString> ValorDeLinea(const QStringList& lineas, const QString& nombre);

// v(1)..v(5) of a statistics reply body. nullopt when one of the five names is missing, when
// a value is not a whole number (negative counts included), or when the counts add up beyond
// what a 32-bit total holds: such a reply is a failed fetch.
std::optional<std::array<int, 5>> VotosDeRespuesta(const QString& cuerpo);

// True when a vote reply body accepts the rating: its used text begins with exactly "OK".
bool VotoAceptado(const QString& cuerpo);

// The figures of one set of counts.
struct tCifrasValoracion {
    std::array<int, 5> Votos{};   // v(1)..v(5)
    int Total = 0;                // sum of the counts
    int Media = 0;                // rounded average 1..5 (halves up); 0 when Total is 0
    std::array<int, 5> Anchos{};  // width of bar k: v(k) * (anchoCentro + 2) div Total; 0 when Total is 0
};

// Counts must be non-negative with a total that fits 32 bits (as VotosDeRespuesta gives them).
// Intermediate products are 64-bit, so the figures stay right for any such counts.
tCifrasValoracion CalcularCifrasValoracion(const std::array<int, 5>& votos,
                                           int anchoCentro = AnchoCentroBarraValoracion);

// A request address: base + ruta + "?" + the pairs, each key and value percent-encoded.
QString DireccionPeticionValoracion(const QString& base, const QString& ruta,
                                    const std::vector<std::pair<QString, QString>>& pares);
