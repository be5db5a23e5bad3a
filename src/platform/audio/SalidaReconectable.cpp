/*
 * Keeps one real output, made by the connector, and one null sink, and points activa_ at whichever
 * the current take plays on. A new connection is tried at each Comenzar, and by the watcher thread
 * every vigiliaMs_ while the last one is gone. A running take moves only to the null sink, and
 * only when its real output fails; a server that comes back is used from the next Comenzar.
 */
#include "platform/audio/SalidaReconectable.h"

#include "platform/audio/SalidaNula.h"

namespace platform::audio {

SalidaReconectable::SalidaReconectable(Conector conector, double velocidadNula, int vigiliaMs)
    : conector_(std::move(conector)),
      nula_(std::make_shared<SalidaNula>(velocidadNula)),
      vigiliaMs_(vigiliaMs),
      activa_(nula_) {
    // The first attempt blocks the constructor for as long as the connector takes. Until a take is
    // heard, activa_ is the null sink.
    Reconectar();
    vigia_ = std::thread([this] { Vigilar(); });
}

SalidaReconectable::~SalidaReconectable() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so the watcher cannot miss it between checking the predicate and
        // going to sleep.
        salir_ = true;
    }
    cambio_.notify_all();
    if (vigia_.joinable()) vigia_.join();
}

std::shared_ptr<SalidaAudio> SalidaReconectable::Activa() {
    std::lock_guard lock(mutex_);
    return activa_;
}

void SalidaReconectable::Oida() {
    audible_ = true;
    avisar_ = true;
}

void SalidaReconectable::Silenciosa() {
    audible_ = false;
    // Counts each outage once: three silent takes in a row add 1, and only a heard take in between
    // lets the next silent one count.
    if (avisar_) {
        avisar_ = false;
        ++avisos_;
    }
}

std::shared_ptr<SalidaAudio> SalidaReconectable::Reconectar() {
    std::lock_guard intento(conectando_);
    std::shared_ptr<SalidaAudio> real;
    {
        std::lock_guard lock(mutex_);
        real = real_;
    }
    // A connection that still answers is reused; a failed attempt keeps the old one in real_.
    if (real && real->Conectada()) return real;
    // Connecting may take a while: nothing is held but the attempt's own lock.
    std::shared_ptr<SalidaAudio> nueva = conector_();
    std::lock_guard lock(mutex_);
    if (nueva) {
        real_ = nueva;
        Oida();
    } else {
        audible_ = false;
    }
    return nueva;
}

bool SalidaReconectable::Comenzar(uint64_t toma) {
    bool pausado;
    {
        std::lock_guard lock(mutex_);
        cortado_ = false;
        pausado = pausado_;
    }
    escritas_ = 0;
    std::shared_ptr<SalidaAudio> real = Reconectar();
    bool oida = false;
    if (real) {
        // The pause is set before Comenzar so that a real stream starts corked when paused.
        real->Pausar(pausado);
        oida = real->Comenzar(toma);
        if (!oida && !real->Conectada()) {
            // The server went away just now: one more try, in case it is already back.
            real = Reconectar();
            if (real) {
                real->Pausar(pausado);
                oida = real->Comenzar(toma);
            }
        }
    }
    std::lock_guard lock(mutex_);
    if (oida) {
        activa_ = real;
        Oida();
    } else {
        nula_->Comenzar(toma);
        activa_ = nula_;
        Silenciosa();
    }
    // A pause or a cut that came while the take was being set up.
    activa_->Pausar(pausado_);
    if (cortado_) activa_->Cortar();
    return true;
}

bool SalidaReconectable::SeguirEnSilencio(const std::shared_ptr<SalidaAudio>& perdida) {
    if (perdida == nula_) return false;   // the null sink fails only when cut
    std::lock_guard lock(mutex_);
    // Nothing switches after a cut, or when another take has already moved activa_.
    if (cortado_ || activa_ != perdida) return false;
    const RelojSalida reloj = perdida->Reloj();
    nula_->Pausar(pausado_);
    // Example: 30,000 samples taken and 20,000 played on the lost output leave 10,000 for the null
    // sink, about 0.45 s at speed 1.
    nula_->Continuar(reloj.toma, reloj.reproducidas, escritas_);
    activa_ = nula_;
    Silenciosa();
    return true;
}

bool SalidaReconectable::Escribir(const int16_t* muestras, size_t cantidad) {
    const std::shared_ptr<SalidaAudio> activa = Activa();
    bool bien = activa->Escribir(muestras, cantidad);
    // The whole failed block is written again to the null sink. escritas_ counts only blocks that
    // some output accepted, so Continuar starts from before this block.
    if (!bien && SeguirEnSilencio(activa)) bien = nula_->Escribir(muestras, cantidad);
    if (bien) escritas_ += static_cast<int64_t>(cantidad);
    return bien;
}

bool SalidaReconectable::Terminar() {
    const std::shared_ptr<SalidaAudio> activa = Activa();
    if (activa->Terminar()) return true;
    return SeguirEnSilencio(activa) && nula_->Terminar();
}

void SalidaReconectable::Cortar() {
    std::lock_guard lock(mutex_);
    cortado_ = true;
    activa_->Cortar();
}

void SalidaReconectable::Pausar(bool pausado) {
    std::lock_guard lock(mutex_);
    pausado_ = pausado;
    activa_->Pausar(pausado);
}

RelojSalida SalidaReconectable::Reloj() {
    std::lock_guard lock(mutex_);
    return activa_->Reloj();
}

void SalidaReconectable::Vigilar() {
    std::unique_lock lock(mutex_);
    for (;;) {
        cambio_.wait_for(lock, std::chrono::milliseconds(vigiliaMs_), [this] { return salir_; });
        if (salir_) return;
        // Unlocked because connecting may take seconds and Reconectar takes the mutex itself.
        lock.unlock();
        Reconectar();   // nothing to do while the connection lives
        lock.lock();
    }
}

}  // namespace platform::audio
