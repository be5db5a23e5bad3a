/*
 * Simulates playback on a virtual clock. The played position is an anchor sample plus the time
 * since an anchor instant, times 22,050 Hz, times the speed, and it never passes what was written.
 * Escribir and Terminar sleep on the condition variable in short steps computed from that clock.
 * Pausar, Cortar, Comenzar and Continuar move the anchor or set flags under the same mutex.
 */
#include "platform/audio/SalidaNula.h"

#include <algorithm>

namespace platform::audio {

SalidaNula::SalidaNula(double velocidad)
    : velocidad_(velocidad < 0 ? 1.0 : velocidad), anclaTiempo_(Reloj_t::now()) {}

// Example: at speed 2, 0.5 s after an anchor at sample 1000, the position is 1000 + 0.5 × 22050 ×
// 2 = 23050, capped at escritas_. Speed 0 counts every written sample as played.
int64_t SalidaNula::ReproducidasAhora(Reloj_t::time_point ahora) const {
    if (velocidad_ == 0) return escritas_;
    if (pausado_) return std::min(anclaMuestra_, escritas_);
    const double segundos = std::chrono::duration<double>(ahora - anclaTiempo_).count();
    const auto avance = static_cast<int64_t>(segundos * FrecuenciaVoz * velocidad_);
    return std::min(escritas_, anclaMuestra_ + avance);
}

std::chrono::nanoseconds SalidaNula::EsperaHasta(int64_t muestra, Reloj_t::time_point ahora) const {
    // Waits are clamped to 200 µs..50 ms so the loop checks the clock often. While paused or
    // unlimited nothing predicts the end, so it just polls every 50 ms.
    if (velocidad_ == 0 || pausado_) return std::chrono::milliseconds(50);
    const int64_t faltan = std::max<int64_t>(0, muestra - ReproducidasAhora(ahora));
    const double segundos = static_cast<double>(faltan) / (FrecuenciaVoz * velocidad_);
    const auto espera = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::duration<double>(segundos));
    return std::clamp(espera, std::chrono::nanoseconds(std::chrono::microseconds(200)),
                      std::chrono::nanoseconds(std::chrono::milliseconds(50)));
}

bool SalidaNula::Comenzar(uint64_t toma) {
    std::lock_guard lock(mutex_);
    toma_ = toma;
    escritas_ = 0;
    anclaMuestra_ = 0;
    anclaTiempo_ = Reloj_t::now();
    cortado_ = false;
    return true;
}

void SalidaNula::Continuar(uint64_t toma, int64_t reproducidas, int64_t escritas) {
    std::lock_guard lock(mutex_);
    toma_ = toma;
    escritas_ = std::max<int64_t>(0, escritas);
    anclaMuestra_ = std::clamp<int64_t>(reproducidas, 0, escritas_);
    anclaTiempo_ = Reloj_t::now();
    cortado_ = false;
}

bool SalidaNula::Escribir(const int16_t*, size_t cantidad) {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (cortado_) return false;
        const auto ahora = Reloj_t::now();
        const int64_t reproducidas = ReproducidasAhora(ahora);
        // A block is taken whenever at most MuestrasEnCola samples are unplayed, however long it
        // is, so the backlog can exceed that limit by one block.
        if (escritas_ - reproducidas <= MuestrasEnCola) {
            // Without moving the anchor, the idle time since the last sample would count as
            // playing, and the new block would seem played at once.
            if (reproducidas >= escritas_ && !pausado_) {
                // The device ran dry: playing resumes from here.
                anclaMuestra_ = escritas_;
                anclaTiempo_ = ahora;
            }
            escritas_ += static_cast<int64_t>(cantidad);
            return true;
        }
        // Sleeps until the backlog should be down to the limit, or until Cortar or Pausar
        // notifies.
        cambio_.wait_for(lock, EsperaHasta(escritas_ - MuestrasEnCola, ahora));
    }
}

bool SalidaNula::Terminar() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (cortado_) return false;
        const auto ahora = Reloj_t::now();
        if (ReproducidasAhora(ahora) >= escritas_) return true;
        cambio_.wait_for(lock, EsperaHasta(escritas_, ahora));
    }
}

void SalidaNula::Cortar() {
    std::lock_guard lock(mutex_);
    cortado_ = true;
    cambio_.notify_all();
}

void SalidaNula::Pausar(bool pausado) {
    std::lock_guard lock(mutex_);
    if (pausado == pausado_) return;
    const auto ahora = Reloj_t::now();
    // Pausing freezes the position at the anchor; resuming restarts time from now, so the paused
    // interval never counts as play.
    if (pausado) {
        anclaMuestra_ = ReproducidasAhora(ahora);
    } else {
        anclaTiempo_ = ahora;
    }
    pausado_ = pausado;
    cambio_.notify_all();
}

RelojSalida SalidaNula::Reloj() {
    std::lock_guard lock(mutex_);
    return {toma_, ReproducidasAhora(Reloj_t::now())};
}

}  // namespace platform::audio
