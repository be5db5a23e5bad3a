#pragma once
// Where the statistics items of the rating page start and how they slide into view: the start
// positions outside the group box, and the twelve "Top" animations played after every
// successful fetch. Controls are named as on the page and found through a lookup.
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

// Designed height of the statistics group box.
inline constexpr int AltoGrupoValoracion = 265;

struct tPosicionValoracion {
    QString Objetivo;  // control name
    int Top;
};

// The start positions: the title at -20, the five stars at -50, the five bars and the total
// label just below the group box (its height + 5).
std::vector<tPosicionValoracion> PosicionarValoracionesDatos(int altoGrupo = AltoGrupoValoracion);

struct tAnimacionValoracion {
    QString Objetivo;  // control name
    int TopFinal;
    double Retraso;    // seconds
    double Duracion;   // seconds
};

// The twelve animations in the order they are created: stars 1..5, bars 5..1, total, title.
std::vector<tAnimacionValoracion> AnimacionesValoracion();

// Finds a control of the page by name; null when there is none.
using tBuscarControl = std::function<QObject*(const QString&)>;

// Puts the named controls at their start positions (controls not found are left alone).
void PosicionarValoracionesEn(const tBuscarControl& buscar, int altoGrupo = AltoGrupoValoracion);

// Creates and starts the twelve property animations on "Top"; each moves its control from the
// Top it has when it starts running. The animations free themselves when finished.
void IniciarAnimacionesValoracion(const tBuscarControl& buscar);
