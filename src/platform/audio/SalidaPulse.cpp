/*
 * Plays each take on its own PulseAudio playback stream and makes every library call under the
 * connection's main-loop lock. Comenzar opens the stream and waits until it is ready, Escribir
 * feeds it as fast as the server makes room, and Terminar drains it. The library's callbacks only
 * set a flag or signal, so a caller blocked in Esperar wakes and checks again. Cortar closes the
 * stream, which ends any such wait, and Reloj turns the stream time into samples.
 */
#include "platform/audio/SalidaPulse.h"

#include <pulse/pulseaudio.h>

#include <algorithm>

namespace platform::audio {

namespace {

constexpr int BytesPorMuestra = 2;
// Audio the server keeps queued ahead of the playback (the writer waits beyond it).
constexpr uint32_t BytesObjetivo = FrecuenciaVoz / 4 * BytesPorMuestra;

void AvisarFlujo(pa_stream*, void* datos) {
    static_cast<SalidaPulse*>(datos)->AlCambiarFlujo();
}
void AvisarEscritura(pa_stream*, size_t, void* datos) {
    static_cast<SalidaPulse*>(datos)->AlCambiarFlujo();
}
void AvisarDrenado(pa_stream*, int, void* datos) {
    static_cast<SalidaPulse*>(datos)->AlDrenar();
}

}  // namespace

std::unique_ptr<SalidaPulse> SalidaPulse::Crear(QString* motivo) {
    // The constructor is private, so make_unique cannot reach it.
    std::unique_ptr<SalidaPulse> salida(new SalidaPulse());
    salida->conexion_ = std::make_unique<ConexionPulse>();
    if (!salida->conexion_->Conectar()) {
        if (motivo) *motivo = salida->conexion_->Error();
        return nullptr;
    }
    return salida;
}

SalidaPulse::~SalidaPulse() {
    if (!conexion_ || !conexion_->Conectada()) return;
    // The loop thread is still running here, so the stream is closed under its lock; the
    // connection itself is destroyed afterwards along with conexion_.
    conexion_->Bloquear();
    CerrarFlujo();
    conexion_->Desbloquear();
}

void SalidaPulse::AlCambiarFlujo() { conexion_->Avisar(); }

void SalidaPulse::AlDrenar() {
    drenado_ = true;
    conexion_->Avisar();
}

void SalidaPulse::CerrarFlujo() {
    if (!flujo_) return;
    // Callbacks are detached before the stream is released, so the library calls nothing on this
    // object for that stream.
    pa_stream_set_state_callback(flujo_, nullptr, nullptr);
    pa_stream_set_write_callback(flujo_, nullptr, nullptr);
    pa_stream_disconnect(flujo_);
    pa_stream_unref(flujo_);
    flujo_ = nullptr;
}

bool SalidaPulse::FlujoListo() const {
    return flujo_ && pa_stream_get_state(flujo_) == PA_STREAM_READY;
}

bool SalidaPulse::Comenzar(uint64_t toma) {
    conexion_->Bloquear();
    CerrarFlujo();
    toma_ = toma;
    escritas_ = 0;
    ultimaReproducida_ = 0;
    cortado_ = false;
    drenado_ = false;
    bool listo = false;
    const pa_sample_spec formato{PA_SAMPLE_S16LE, FrecuenciaVoz, 1};
    flujo_ = pa_stream_new(conexion_->Contexto(), "Parlomir speech", &formato, nullptr);
    if (flujo_) {
        pa_stream_set_state_callback(flujo_, AvisarFlujo, this);
        pa_stream_set_write_callback(flujo_, AvisarEscritura, this);
        pa_buffer_attr atributos{};
        atributos.maxlength = static_cast<uint32_t>(-1);
        atributos.tlength = BytesObjetivo;
        atributos.prebuf = static_cast<uint32_t>(-1);
        atributos.minreq = static_cast<uint32_t>(-1);
        atributos.fragsize = static_cast<uint32_t>(-1);
        // Interpolated timing and automatic timing updates feed pa_stream_get_time in Reloj;
        // latency adjustment makes the server size its buffering from tlength.
        int banderas = PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_AUTO_TIMING_UPDATE |
                       PA_STREAM_ADJUST_LATENCY;
        // A take started while paused starts corked, so nothing is heard before the pause is
        // released.
        if (pausado_) banderas |= PA_STREAM_START_CORKED;
        if (pa_stream_connect_playback(flujo_, nullptr, &atributos,
                                       static_cast<pa_stream_flags_t>(banderas), nullptr,
                                       nullptr) == 0) {
            for (;;) {
                const pa_stream_state_t estado = pa_stream_get_state(flujo_);
                if (estado == PA_STREAM_READY) {
                    listo = true;
                    break;
                }
                // Cortar can end this wait, because Esperar releases the lock while asleep and
                // Cortar signals.
                if (!PA_STREAM_IS_GOOD(estado) || cortado_) break;
                conexion_->Esperar();
            }
        }
    }
    if (!listo) CerrarFlujo();
    conexion_->Desbloquear();
    return listo;
}

bool SalidaPulse::Escribir(const int16_t* muestras, size_t cantidad) {
    const auto* datos = reinterpret_cast<const uint8_t*>(muestras);
    size_t quedan = cantidad * BytesPorMuestra;
    conexion_->Bloquear();
    bool bien = true;
    while (quedan > 0) {
        if (cortado_ || !FlujoListo()) {
            bien = false;
            break;
        }
        size_t libre = pa_stream_writable_size(flujo_);
        if (libre == static_cast<size_t>(-1)) {
            bien = false;
            break;
        }
        // Only whole samples are written, so escritas_ stays exact: 4097 free bytes become 4096.
        libre -= libre % BytesPorMuestra;
        if (libre == 0) {
            // The write callback signals when the server makes room; this wait is what paces the
            // synthesis.
            conexion_->Esperar();
            continue;
        }
        const size_t parte = std::min(libre, quedan);
        if (pa_stream_write(flujo_, datos, parte, nullptr, 0, PA_SEEK_RELATIVE) < 0) {
            bien = false;
            break;
        }
        escritas_ += static_cast<int64_t>(parte / BytesPorMuestra);
        datos += parte;
        quedan -= parte;
    }
    conexion_->Desbloquear();
    return bien;
}

bool SalidaPulse::Terminar() {
    conexion_->Bloquear();
    bool bien = !cortado_ && FlujoListo();
    // With nothing written there is nothing to drain, and the take ends at once.
    if (bien && escritas_ > 0) {
        drenado_ = false;
        pa_operation* operacion = pa_stream_drain(flujo_, AvisarDrenado, this);
        while (operacion && !drenado_ && !cortado_ && FlujoListo() &&
               pa_operation_get_state(operacion) == PA_OPERATION_RUNNING) {
            conexion_->Esperar();
        }
        if (operacion) pa_operation_unref(operacion);
        bien = drenado_ && !cortado_;
        // A finished drain means every sample was played, so the clock now reads the whole take.
        if (bien) ultimaReproducida_ = escritas_;
    }
    conexion_->Desbloquear();
    return bien;
}

void SalidaPulse::Cortar() {
    conexion_->Bloquear();
    cortado_ = true;
    // Closing the stream drops the audio queued in the server; with no stream left, any later
    // Escribir or Terminar returns false.
    CerrarFlujo();
    conexion_->Avisar();
    conexion_->Desbloquear();
}

void SalidaPulse::Pausar(bool pausado) {
    conexion_->Bloquear();
    pausado_ = pausado;
    if (FlujoListo()) {
        // The cork is sent without waiting for its result; pausado_ also makes the next take start
        // corked.
        if (pa_operation* operacion = pa_stream_cork(flujo_, pausado ? 1 : 0, nullptr, nullptr))
            pa_operation_unref(operacion);
    }
    conexion_->Desbloquear();
}

RelojSalida SalidaPulse::Reloj() {
    conexion_->Bloquear();
    if (FlujoListo()) {
        pa_usec_t tiempo = 0;
        if (pa_stream_get_time(flujo_, &tiempo) == 0) {
            // Converts microseconds to samples: 500,000 µs is 11,025 samples. The value is capped
            // at what was written and never goes back.
            const auto muestras = static_cast<int64_t>(tiempo * FrecuenciaVoz / 1'000'000);
            ultimaReproducida_ = std::max(ultimaReproducida_, std::min(muestras, escritas_));
        }
    }
    const RelojSalida reloj{toma_, ultimaReproducida_};
    conexion_->Desbloquear();
    return reloj;
}

}  // namespace platform::audio
