#include "platform/audio/Sonido.h"

#include "platform/audio/ArchivoWav.h"
#include "platform/audio/ConexionPulse.h"
#include "platform/audio/SalidaAudio.h"

#include <QApplication>
#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace platform::audio {

namespace {

std::atomic<int> volumenOnda{100};

bool TocarEnPulse(const SonidoWav& sonido) {
    const pa_sample_spec formato{PA_SAMPLE_S16LE, static_cast<uint32_t>(sonido.formato.frecuencia),
                                 static_cast<uint8_t>(sonido.formato.canales)};
    if (!pa_sample_spec_valid(&formato)) return false;
    int error = 0;
    pa_simple* s = pa_simple_new(nullptr, "Parlomir", PA_STREAM_PLAYBACK, nullptr, "Sound",
                                 &formato, nullptr, nullptr, &error);
    if (!s) return false;
    const bool bien =
        pa_simple_write(s, sonido.muestras.data(), sonido.muestras.size() * sizeof(int16_t),
                        &error) == 0 &&
        pa_simple_drain(s, &error) == 0;
    pa_simple_free(s);
    return bien;
}

// The null sink's stand-in: takes the sound's length at the null sink's speed.
void TocarEnSilencio(const SonidoWav& sonido) {
    bool bien = false;
    double velocidad = qEnvironmentVariable("PARLOMIR_AUDIO_SPEED").toDouble(&bien);
    if (!bien || velocidad < 0) velocidad = 1.0;
    if (velocidad == 0) return;
    const double segundos = static_cast<double>(sonido.muestras.size()) /
                            (sonido.formato.canales * sonido.formato.frecuencia) / velocidad;
    std::this_thread::sleep_for(std::chrono::duration<double>(segundos));
}

}  // namespace

void FijarVolumenOnda(int porcentaje) {
    volumenOnda = std::clamp(porcentaje, 0, 100);
}

void FijarVolumenOndaCanales(int izquierdo, int derecho) {
    const int medio = (std::clamp(izquierdo, 0, 65535) + std::clamp(derecho, 0, 65535)) / 2;
    FijarVolumenOnda(static_cast<int>(medio * 100LL / 65535));
}

int VolumenOnda() { return volumenOnda; }

bool ReproducirWav(const QString& archivo) {
    SonidoWav sonido;
    if (!LeerSonidoWav(archivo, sonido)) return false;
    const int volumen = volumenOnda;
    if (volumen < 100) {
        for (int16_t& m : sonido.muestras) m = static_cast<int16_t>(m * volumen / 100);
    }
    if (qgetenv("PARLOMIR_AUDIO").trimmed().toLower() != "null" && ServidorPulseResponde() &&
        TocarEnPulse(sonido))
        return true;
    TocarEnSilencio(sonido);
    return true;
}

void PitidoSistema() {
    QApplication::beep();
}

}  // namespace platform::audio
