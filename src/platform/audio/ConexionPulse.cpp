/*
 * Owns one PulseAudio context driven by its own threaded main loop. Conectar creates the context,
 * connects it and starts the loop, then polls the context state under the loop lock until it is
 * ready, has failed or the time limit has passed. Callers then wrap each client-library call in
 * Bloquear/Desbloquear and sleep in Esperar until a callback calls Avisar. The destructor stops
 * the loop before it tears down the context.
 */
#include "platform/audio/ConexionPulse.h"

#include <pulse/pulseaudio.h>

#include <chrono>

namespace platform::audio {

namespace {

// Runs on the loop thread at each context state change and wakes whoever sleeps in Esperar, so
// such a wait also ends when the server goes away.
void AvisarEstado(pa_context*, void* datos) {
    pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop*>(datos), 0);
}

}  // namespace

ConexionPulse::ConexionPulse() {
    bucle_ = pa_threaded_mainloop_new();
}

ConexionPulse::~ConexionPulse() {
    if (!bucle_) return;
    // Once the loop is stopped its thread runs no more callbacks, so the context can be
    // disconnected and released without taking the lock.
    pa_threaded_mainloop_stop(bucle_);
    if (contexto_) {
        pa_context_disconnect(contexto_);
        pa_context_unref(contexto_);
    }
    pa_threaded_mainloop_free(bucle_);
}

bool ConexionPulse::Conectar(int limiteMs) {
    if (!bucle_) {
        error_ = QStringLiteral("The PulseAudio main loop could not be created.");
        return false;
    }
    contexto_ = pa_context_new(pa_threaded_mainloop_get_api(bucle_), "Parlomir");
    if (!contexto_) {
        error_ = QStringLiteral("The PulseAudio context could not be created.");
        return false;
    }
    pa_context_set_state_callback(contexto_, AvisarEstado, bucle_);
    // Without autospawn, a missing server makes the connection fail instead of starting a new
    // server.
    if (pa_context_connect(contexto_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        error_ = QString::fromUtf8(pa_strerror(pa_context_errno(contexto_)));
        return false;
    }
    if (pa_threaded_mainloop_start(bucle_) < 0) {
        error_ = QStringLiteral("The PulseAudio main loop could not be started.");
        return false;
    }
    // pa_threaded_mainloop_wait takes no time limit, so the state is polled instead: the default
    // 3000 ms allows about 600 checks 5 ms apart.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(limiteMs);
    pa_threaded_mainloop_lock(bucle_);
    for (;;) {
        const pa_context_state_t estado = pa_context_get_state(contexto_);
        if (estado == PA_CONTEXT_READY) {
            conectada_ = true;
            break;
        }
        if (!PA_CONTEXT_IS_GOOD(estado)) {
            error_ = QString::fromUtf8(pa_strerror(pa_context_errno(contexto_)));
            break;
        }
        if (std::chrono::steady_clock::now() >= limite) {
            error_ = QStringLiteral("The sound server did not answer in time.");
            break;
        }
        // Look again every few milliseconds until the time limit.
        pa_threaded_mainloop_unlock(bucle_);
        struct timespec pausa{0, 5'000'000};
        nanosleep(&pausa, nullptr);
        pa_threaded_mainloop_lock(bucle_);
    }
    pa_threaded_mainloop_unlock(bucle_);
    return conectada_;
}

bool ConexionPulse::Viva() {
    // The lock is needed because the loop thread changes the context state.
    if (!Conectada()) return false;
    pa_threaded_mainloop_lock(bucle_);
    const bool viva = pa_context_get_state(contexto_) == PA_CONTEXT_READY;
    pa_threaded_mainloop_unlock(bucle_);
    return viva;
}

void ConexionPulse::Bloquear() { pa_threaded_mainloop_lock(bucle_); }
void ConexionPulse::Desbloquear() { pa_threaded_mainloop_unlock(bucle_); }
void ConexionPulse::Esperar() { pa_threaded_mainloop_wait(bucle_); }
void ConexionPulse::Avisar() { pa_threaded_mainloop_signal(bucle_, 0); }

bool ServidorPulseResponde(int limiteMs) {
    ConexionPulse conexion;
    return conexion.Conectar(limiteMs);
}

}  // namespace platform::audio
