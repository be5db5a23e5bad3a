#pragma once
// Where spoken audio goes: 22,050 Hz, 16-bit mono samples handed over in blocks.
// A "take" is one uninterrupted piece of speech; its played-sample clock starts at 0.
// The writer blocks while about half a second is queued and not yet played, so the
// synthesis is paced by the playback. Every method is safe to call from any thread.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform::audio {

inline constexpr int FrecuenciaVoz = 22050;

// How far the writer may run ahead of the playback.
inline constexpr int64_t MuestrasEnCola = FrecuenciaVoz / 2;

struct RelojSalida {
    uint64_t toma = 0;          // the take the clock belongs to
    int64_t reproducidas = 0;   // samples of that take already played
};

class SalidaAudio {
public:
    virtual ~SalidaAudio() = default;

    // Starts a new take (drops whatever an earlier one left). The pause state carries over.
    // False when the device cannot play.
    virtual bool Comenzar(uint64_t toma) = 0;
    // Queues samples of the current take; blocks while the queue is full. False once the
    // take has been cut (Cortar) or the device failed.
    virtual bool Escribir(const int16_t* muestras, size_t cantidad) = 0;
    // No more samples for this take: waits until all of them have been played. False when
    // the take was cut meanwhile.
    virtual bool Terminar() = 0;
    // Drops the queued audio at once and makes a waiting Escribir/Terminar return false.
    virtual void Cortar() = 0;
    // Holds (true) or releases (false) the playback; the clock stops while held.
    virtual void Pausar(bool pausado) = 0;
    virtual RelojSalida Reloj() = 0;
    // True when the audio is really heard (a sound server), false for the null sink.
    virtual bool EsAudible() const = 0;
    // False once the device has gone away (a sound server that stopped); such an output
    // never plays again.
    virtual bool Conectada() { return true; }
    // How many times speech has gone on unheard because no sound output could be opened:
    // one count per outage (a take that starts silent, or a server lost in the middle of
    // one), counted again only after sound was heard in between.
    virtual uint64_t AvisosSinSonido() const { return 0; }
};

// The output for a new voice: the PulseAudio server, looked for again whenever it has gone
// away, and the null sink's silent clock while none answers (see SalidaReconectable).
// PARLOMIR_AUDIO=null forces the null sink; PARLOMIR_AUDIO_SPEED=N makes it play N times
// faster than real time (0 = as fast as the synthesis goes).
std::unique_ptr<SalidaAudio> CrearSalidaAudio();

// True when a sound server answers (and the null sink is not forced).
bool HaySalidaAudio();
// Why nothing is heard, for the user; empty when audio output exists.
QString MensajeSinSalidaAudio();

}  // namespace platform::audio
