#pragma once
// The output of a voice that outlives its sound server. A desktop's PulseAudio or PipeWire
// goes away and comes back (on log-in, on a device change, after a crash): the server is
// looked for again at the start of every take and, while none answers, about once a second,
// so speech is heard again as soon as it is back. While no real output can be opened, a take
// plays on the null sink's silent clock, and one whose server goes away in the middle goes on
// there from where the playback was, so its words are still followed and its end still comes.
#include "platform/audio/SalidaAudio.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform::audio {

class SalidaNula;

class SalidaReconectable : public SalidaAudio {
public:
    // Opens a real output; null when none can be opened now.
    using Conector = std::function<std::unique_ptr<SalidaAudio>()>;

    // Tries to connect at once; `velocidadNula` is the silent clock's speed (see SalidaNula),
    // `vigiliaMs` how often a lost server is looked for while idle.
    SalidaReconectable(Conector conector, double velocidadNula, int vigiliaMs = 1000);
    ~SalidaReconectable() override;

    // Always starts the take: on the real output when one plays, else on the silent clock.
    bool Comenzar(uint64_t toma) override;
    bool Escribir(const int16_t* muestras, size_t cantidad) override;
    bool Terminar() override;
    void Cortar() override;
    void Pausar(bool pausado) override;
    RelojSalida Reloj() override;
    // True while a sound server answers, so the next take will be heard.
    bool EsAudible() const override { return audible_; }
    uint64_t AvisosSinSonido() const override { return avisos_; }

private:
    std::shared_ptr<SalidaAudio> Activa();
    // The live connection, made anew when the last one went away; null when none answers.
    std::shared_ptr<SalidaAudio> Reconectar();
    // The real output failed in the middle of the take: the rest plays on the silent clock.
    bool SeguirEnSilencio(const std::shared_ptr<SalidaAudio>& perdida);
    void Oida();        // lock held
    void Silenciosa();  // lock held
    void Vigilar();

    const Conector conector_;
    const std::shared_ptr<SalidaNula> nula_;
    const int vigiliaMs_;
    std::mutex mutex_;
    std::condition_variable cambio_;
    std::mutex conectando_;                // one connection attempt at a time
    std::shared_ptr<SalidaAudio> real_;    // the last connection made (it may have gone away)
    std::shared_ptr<SalidaAudio> activa_;  // what the current take plays on
    int64_t escritas_ = 0;                 // samples of the current take taken (writer only)
    bool pausado_ = false;
    bool cortado_ = false;
    bool avisar_ = true;                   // the next silent take is counted in avisos_
    bool salir_ = false;
    std::atomic<bool> audible_{false};
    std::atomic<uint64_t> avisos_{0};
    std::thread vigia_;
};

}  // namespace platform::audio
