#pragma once
// The output level meter: audio-level events raise it, the 100 ms timer lets it fall.
#include <optional>

// The meter's new Value for an audio-level event, or nothing when the event changes nothing
// (the timer included). `tagMedidor` 69 means Stop is waiting for the meter to fall: events
// are ignored. Otherwise v := AudioLevel x 1.4 to the nearest integer, at most MaxValue
// truncated; only a v above the current Value raises the meter, and then the timer is enabled.
std::optional<double> SubidaMedidor(int tagMedidor, int audioLevel, double valorActual,
                                    double maxValue = 100);

struct tBajadaMedidor {
    double Valor;      // the meter's new Value
    bool Continuar;    // enable the timer again (Value is still above 0)
};

// One tick of the falling meter (the timer disables itself first): 25 down from 70 up,
// 20 down from 40 up, else 15 down; never below 0. From 100: 75, 50, 30, 15, 0.
tBajadaMedidor BajadaMedidor(double valor);
