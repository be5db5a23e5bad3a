#pragma once
// The null sink: "plays" at a chosen speed on a virtual clock and throws the audio away.
// Serves the tests and machines without a sound server.
#include "platform/audio/SalidaAudio.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform::audio {

class SalidaNula : public SalidaAudio {
public:
    // velocidad: times faster than real time; 0 = unlimited (everything plays at once).
    explicit SalidaNula(double velocidad = 1.0);

    bool Comenzar(uint64_t toma) override;
    bool Escribir(const int16_t* muestras, size_t cantidad) override;
    bool Terminar() override;
    void Cortar() override;
    void Pausar(bool pausado) override;
    RelojSalida Reloj() override;
    bool EsAudible() const override { return false; }

    // Takes over a take that another output was playing: `escritas` samples of it were
    // written, `reproducidas` of them played; the clock goes on from there.
    void Continuar(uint64_t toma, int64_t reproducidas, int64_t escritas);

private:
    using Reloj_t = std::chrono::steady_clock;
    int64_t ReproducidasAhora(Reloj_t::time_point ahora) const;  // lock held
    std::chrono::nanoseconds EsperaHasta(int64_t muestra, Reloj_t::time_point ahora) const;

    const double velocidad_;
    std::mutex mutex_;
    std::condition_variable cambio_;
    uint64_t toma_ = 0;
    int64_t escritas_ = 0;
    int64_t anclaMuestra_ = 0;       // played position at anclaTiempo_
    Reloj_t::time_point anclaTiempo_;
    bool pausado_ = false;
    bool cortado_ = false;
};

}  // namespace platform::audio
