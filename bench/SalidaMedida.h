#pragma once
// The null sink at real time that notes when the first block of a take arrives, for the
// benchmarks that time speech from a call to the first audio.
#include "platform/audio/SalidaNula.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace banco {

using Reloj = std::chrono::steady_clock;

class SalidaMedida : public platform::audio::SalidaNula {
public:
    SalidaMedida() : SalidaNula(1.0) {}
    bool Comenzar(uint64_t toma) override {
        primera_ = false;
        return SalidaNula::Comenzar(toma);
    }
    bool Escribir(const int16_t* m, size_t n) override {
        if (!primera_.exchange(true)) momento_ = Reloj::now().time_since_epoch().count();
        return SalidaNula::Escribir(m, n);
    }
    // Waits for the first block of the current take; its time.
    Reloj::time_point EsperarPrimera() {
        while (!primera_) std::this_thread::sleep_for(std::chrono::microseconds(50));
        return Reloj::time_point(Reloj::duration(momento_.load()));
    }
    void Olvidar() { primera_ = false; }

private:
    std::atomic<bool> primera_{false};
    std::atomic<Reloj::rep> momento_{0};
};

}  // namespace banco
