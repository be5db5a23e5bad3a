#include "platform/audio/Sonido.h"

#include "platform/audio/ArchivoWav.h"
#include "platform/audio/SalidaAudio.h"

#include <QApplication>
#include <soxr.h>

#include <algorithm>
#include <atomic>
#include <vector>

namespace platform::audio {

namespace {

// The wave volume in wave-out units, 0..65535, kept whole: a percent taken from it by
// truncation would lose a point (the dial's 5% is 3276 units, 4.999%).
constexpr int OndaCompleta = 65535;
std::atomic<int> volumenOnda{OndaCompleta};

// The sound as the speech outputs take it: mono at 22,050 Hz, scaled by the volume.
std::vector<int16_t> Preparar(const SonidoWav& sonido, int unidades) {
    const float volumen = static_cast<float>(unidades) / OndaCompleta;
    const int canales = sonido.formato.canales;
    std::vector<float> mono(sonido.muestras.size() / static_cast<size_t>(canales));
    for (size_t i = 0; i < mono.size(); ++i) {
        float suma = 0;
        for (int c = 0; c < canales; ++c) suma += sonido.muestras[i * canales + c];
        mono[i] = suma / canales / 32768.0f * volumen;
    }
    std::vector<float> convertida;
    if (sonido.formato.frecuencia == FrecuenciaVoz) {
        convertida = std::move(mono);
    } else {
        convertida.resize(mono.size() * FrecuenciaVoz / sonido.formato.frecuencia + 64);
        size_t hechas = 0;
        const soxr_quality_spec_t calidad = soxr_quality_spec(SOXR_HQ, 0);
        if (soxr_oneshot(sonido.formato.frecuencia, FrecuenciaVoz, 1, mono.data(), mono.size(),
                         nullptr, convertida.data(), convertida.size(), &hechas, nullptr,
                         &calidad, nullptr))
            hechas = 0;
        convertida.resize(hechas);
    }
    std::vector<int16_t> salida(convertida.size());
    for (size_t i = 0; i < salida.size(); ++i)
        salida[i] = static_cast<int16_t>(std::clamp(convertida[i] * 32768.0f, -32768.0f, 32767.0f));
    return salida;
}

}  // namespace

void FijarVolumenOnda(int porcentaje) {
    volumenOnda = std::clamp(porcentaje, 0, 100) * OndaCompleta / 100;
}

void FijarVolumenOndaCanales(int izquierdo, int derecho) {
    volumenOnda = (std::clamp(izquierdo, 0, OndaCompleta) + std::clamp(derecho, 0, OndaCompleta)) / 2;
}

int VolumenOnda() {
    // To the nearest percent.
    return (volumenOnda * 100 + OndaCompleta / 2) / OndaCompleta;
}

bool ReproducirWav(const QString& archivo) {
    SonidoWav sonido;
    if (!LeerSonidoWav(archivo, sonido)) return false;
    const std::vector<int16_t> muestras = Preparar(sonido, volumenOnda);
    // The same outputs as speech: the sound server, or the null sink at its speed.
    const std::unique_ptr<SalidaAudio> salida = CrearSalidaAudio();
    salida->Comenzar(1);
    salida->Escribir(muestras.data(), muestras.size());
    salida->Terminar();
    return true;
}

void PitidoSistema() {
    QApplication::beep();
}

}  // namespace platform::audio
