#pragma once
// One connection to the PulseAudio server (or PipeWire's Pulse server) with its own
// threaded main loop. Connecting gives up after a few seconds, so a server that does not
// answer never hangs the program.
#include <QString>

struct pa_threaded_mainloop;
struct pa_context;

namespace platform::audio {

class ConexionPulse {
public:
    ConexionPulse();
    ~ConexionPulse();
    ConexionPulse(const ConexionPulse&) = delete;
    ConexionPulse& operator=(const ConexionPulse&) = delete;

    // Connects; false (with Error() set) when no server answers.
    bool Conectar(int limiteMs = 3000);
    bool Conectada() const { return contexto_ != nullptr && conectada_; }
    // True while the server still answers: false once it went away (it stopped, restarted
    // or crashed), after which this connection never works again.
    bool Viva();
    QString Error() const { return error_; }

    pa_threaded_mainloop* Bucle() const { return bucle_; }
    pa_context* Contexto() const { return contexto_; }

    // The main loop's lock, for calls into the client library.
    void Bloquear();
    void Desbloquear();
    void Esperar();
    void Avisar();

private:
    pa_threaded_mainloop* bucle_ = nullptr;
    pa_context* contexto_ = nullptr;
    bool conectada_ = false;
    QString error_;
};

// True when a PulseAudio server answers within the given time.
bool ServidorPulseResponde(int limiteMs = 3000);

}  // namespace platform::audio
