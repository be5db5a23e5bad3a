/*
 * Computes the level meter's rise for an audio-level event and its fall on each timer tick,
 * returning values for the caller to apply.
 */
#include "speech/HablaMedidor.h"

#include "platform/vcl/Componentes.h"

#include <cmath>

std::optional<double> SubidaMedidor(int tagMedidor, int audioLevel, double valorActual, double maxValue) {
    if (tagMedidor == vcl::MarcaTag) return std::nullopt;
    // Levels are whole numbers, so AudioLevel x 1.4 never falls exactly halfway.
    double v = std::nearbyint(audioLevel * 1.4);
    // Level 80 gives 112, capped to 100 when MaxValue is 100.
    if (v > maxValue) v = std::trunc(maxValue);
    // An equal or lower value returns nothing, so events never lower the meter.
    if (v > valorActual) return v;
    return std::nullopt;
}

tBajadaMedidor BajadaMedidor(double valor) {
    double x;
    if (valor >= 70)
        x = valor - 25;
    else if (valor >= 40)
        x = valor - 20;
    else
        x = valor - 15;
    if (x < 0) x = 0;
    return {x, x > 0};
}
