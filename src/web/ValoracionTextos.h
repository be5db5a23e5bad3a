#pragma once
// The texts and pictures of the rating page: titles naming a star value, counts with the
// user's thousands separator, the total label, the star pictures, and the rules by which the
// user's own stars follow the pointer, the clicks and the sending.
#include <QLocale>
#include <QString>
#include <array>

// Pictures of the page's image collection.
inline constexpr int ImagenEstrellaLlena = 4;
inline constexpr int ImagenEstrellaVacia = 5;

// Upper-case form of "Rate" + ": " + the text of "Rate" + n, in the user's locale. The title of
// the statistics (with the average) and of the user's stars (with the value they show).
QString TituloValoracion(int n, const QLocale& locale = QLocale::system());

// A count with the locale's thousands separator between groups of three digits, no decimals.
QString TextoCuentaVotos(qint64 n, const QLocale& locale = QLocale::system());

// The total label: the text of "RateNoVotes" for 0, else the count, a blank and the text of
// "RateVote" (exactly one) or "RateVotes".
QString TextoTotalVotos(int total, const QLocale& locale = QLocale::system());

// The picture of star k (1..5) for the value n: filled when k <= n, else empty.
std::array<int, 5> ImagenesEstrellas(int n);

// What MostrarMiValoracion(n) puts on the page: the title of the user's stars and their pictures.
struct tMostrarMiValoracion {
    QString Titulo;
    std::array<int, 5> Imagenes{};
};
tMostrarMiValoracion MostrarMiValoracionDatos(int n, const QLocale& locale = QLocale::system());

// The user's own stars. `Abiertas` is the hand cursor on the five stars: while it is false,
// pointer and clicks change nothing.
struct tEstrellasUsuario {
    int MiValoracion = 0;        // chosen or recorded value (the global of the same name)
    bool Abiertas = false;       // true: crHandPoint on the stars; false: crDefault (locked)
    int Mostrada = 0;            // the value the stars and their title show
    bool EnviarVisible = false;  // the send button
    bool operator==(const tEstrellasUsuario&) const = default;
};

enum class eEventoEstrella {
    Entrar,          // the pointer enters star `tag`
    Salir,           // the pointer leaves a star
    Clic,            // star `tag` is clicked
    EnvioIniciado,   // the user confirmed sending
    EnvioFallido,    // the request failed or the reply refused the rating
    EnvioAceptado,   // the server accepted the rating
};

// The state at start-up from the value recorded for this version (0: none).
tEstrellasUsuario EstrellasUsuarioInicio(int registrada);
// The state after an event; `tag` is the star's number 1..5 for Entrar and Clic.
tEstrellasUsuario EstrellasUsuarioEvento(tEstrellasUsuario estado, eEventoEstrella evento, int tag = 0);
