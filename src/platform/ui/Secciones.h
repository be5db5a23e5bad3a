#pragma once
// Coloured scale sections of the dial and the sliders.
#include <QColor>
#include <QVector>

namespace ui {

struct TSeccionEscala {
    double Desde = 0;
    double Hasta = 0;
    QColor Color;  // with its alpha
};

// The volume dial's ten sections 0..100 (alpha 125), red at 0-9 up to lime at 90-100.
QVector<TSeccionEscala> SeccionesVolumen();
// The sliders' nineteen sections, symmetric around 0 on -10..10 (alpha 200): lime from -1 to 1,
// then outward one per unit up to red from 9 to 10.
QVector<TSeccionEscala> SeccionesDeslizador();

}  // namespace ui
