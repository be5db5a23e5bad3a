/*
 * Reads the steady clock as milliseconds since the first call, cuts that count to 32 bits and
 * returns it as float seconds.
 */
#include "animation/ZMClock.h"

#include <chrono>
#include <cstdint>

float ClockSeconds() {
    using Reloj = std::chrono::steady_clock;
    static const Reloj::time_point origen = Reloj::now();
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Reloj::now() - origen).count();
    return static_cast<float>(static_cast<std::uint32_t>(ms) / 1000.0);
}
