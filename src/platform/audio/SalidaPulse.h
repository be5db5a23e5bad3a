#pragma once
// Real audio output through the PulseAudio server: one playback stream per take, corked
// while paused; the played-sample clock is the stream's interpolated playback time.
#include "platform/audio/ConexionPulse.h"
#include "platform/audio/SalidaAudio.h"

#include <memory>

struct pa_stream;

namespace platform::audio {

class SalidaPulse : public SalidaAudio {
public:
    // Null when no server answers; motivo then says why.
    static std::unique_ptr<SalidaPulse> Crear(QString* motivo = nullptr);
    ~SalidaPulse() override;

    bool Comenzar(uint64_t toma) override;
    bool Escribir(const int16_t* muestras, size_t cantidad) override;
    bool Terminar() override;
    void Cortar() override;
    void Pausar(bool pausado) override;
    RelojSalida Reloj() override;
    bool EsAudible() const override { return true; }
    bool Conectada() override { return conexion_->Viva(); }

    // Callbacks of the client library (main loop thread).
    void AlCambiarFlujo();
    void AlDrenar();

private:
    SalidaPulse() = default;
    void CerrarFlujo();   // main loop lock held
    bool FlujoListo() const;

    std::unique_ptr<ConexionPulse> conexion_;
    pa_stream* flujo_ = nullptr;
    uint64_t toma_ = 0;
    int64_t escritas_ = 0;
    int64_t ultimaReproducida_ = 0;
    bool pausado_ = false;
    bool cortado_ = false;
    bool drenado_ = false;
};

}  // namespace platform::audio
