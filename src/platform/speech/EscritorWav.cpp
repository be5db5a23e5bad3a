#include "platform/speech/EscritorWav.h"

#include "platform/audio/ArchivoWav.h"
#include "platform/audio/SalidaAudio.h"

#include <QDir>
#include <soxr.h>

#include <algorithm>
#include <cmath>

namespace platform::speech {

namespace {

// WAV sizes are 32-bit.
constexpr qint64 MaximoDatos = 0xFFFFFFFFLL - 36;

}  // namespace

EscritorWav::EscritorWav(const QString& archivo, FormatoPcm formato)
    : archivo_(archivo), formato_(formato), salida_(archivo) {}

EscritorWav::~EscritorWav() {
    Descartar();
}

bool EscritorWav::FallarBloqueado(const QString& texto) {
    if (error_.isEmpty()) error_ = texto;
    return false;
}

void EscritorWav::Fallar(const QString& motivo) {
    std::lock_guard lock(mutex_);
    FallarBloqueado(motivo);
}

QString EscritorWav::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

bool EscritorWav::Abrir() {
    std::lock_guard lock(mutex_);
    if (!salida_.open(QIODevice::WriteOnly))
        return FallarBloqueado(QStringLiteral("The file %1 cannot be written: %2")
                          .arg(QDir::toNativeSeparators(archivo_), salida_.errorString()));
    if (formato_.frecuencia != audio::FrecuenciaVoz) {
        soxr_error_t error = nullptr;
        const soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, SOXR_FLOAT32_I);
        const soxr_quality_spec_t calidad = soxr_quality_spec(SOXR_HQ, 0);
        remuestreo_ = soxr_create(audio::FrecuenciaVoz, formato_.frecuencia, 1, &error, &io,
                                  &calidad, nullptr);
        if (!remuestreo_) {
            salida_.cancelWriting();
            return FallarBloqueado(QStringLiteral("The audio cannot be converted to %1 Hz: %2")
                              .arg(formato_.frecuencia)
                              .arg(QString::fromUtf8(error ? error : "")));
        }
    }
    // The header is written again with the real sizes when the file is complete.
    if (salida_.write(audio::CabeceraWav(formato_.frecuencia, 1, formato_.bits, 0)) != 44)
        return FallarBloqueado(QStringLiteral("The file %1 cannot be written: %2")
                          .arg(QDir::toNativeSeparators(archivo_), salida_.errorString()));
    abierto_ = true;
    return true;
}

bool EscritorWav::Guardar(const float* datos, size_t cantidad) {
    const int ancho = formato_.bits / 8;
    bloque_.resize(static_cast<qsizetype>(cantidad * ancho));
    char* p = bloque_.data();
    for (size_t i = 0; i < cantidad; ++i) {
        const float x = datos[i];
        if (ancho == 1) {
            const long v = std::clamp(std::lround(x * 128.0f) + 128L, 0L, 255L);
            p[i] = static_cast<char>(static_cast<uint8_t>(v));
        } else {
            const auto v = static_cast<int16_t>(std::clamp(std::lround(x * 32768.0f), -32768L, 32767L));
            p[2 * i] = static_cast<char>(v & 0xFF);
            p[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
        }
    }
    if (bytesDatos_ + bloque_.size() > MaximoDatos)
        return FallarBloqueado(QStringLiteral("The text is too long for one WAV file."));
    if (salida_.write(bloque_) != bloque_.size())
        return FallarBloqueado(QStringLiteral("The file %1 cannot be written: %2")
                          .arg(QDir::toNativeSeparators(archivo_), salida_.errorString()));
    bytesDatos_ += bloque_.size();
    return true;
}

bool EscritorWav::Guardar16(const int16_t* datos, size_t cantidad) {
    const int ancho = formato_.bits / 8;
    bloque_.resize(static_cast<qsizetype>(cantidad * ancho));
    char* p = bloque_.data();
    for (size_t i = 0; i < cantidad; ++i) {
        const int16_t v = datos[i];
        if (ancho == 1) {
            p[i] = static_cast<char>(static_cast<uint8_t>(std::min(255, ((v + 32768) + 128) >> 8)));
        } else {
            p[2 * i] = static_cast<char>(v & 0xFF);
            p[2 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
        }
    }
    if (bytesDatos_ + bloque_.size() > MaximoDatos)
        return FallarBloqueado(QStringLiteral("The text is too long for one WAV file."));
    if (salida_.write(bloque_) != bloque_.size())
        return FallarBloqueado(QStringLiteral("The file %1 cannot be written: %2")
                          .arg(QDir::toNativeSeparators(archivo_), salida_.errorString()));
    bytesDatos_ += bloque_.size();
    return true;
}

bool EscritorWav::Escribir(const int16_t* muestras, size_t cantidad) {
    std::lock_guard lock(mutex_);
    if (!abierto_ || !error_.isEmpty()) return false;
    if (!remuestreo_) return Guardar16(muestras, cantidad);
    const double razon = static_cast<double>(formato_.frecuencia) / audio::FrecuenciaVoz;
    intermedio_.resize(static_cast<size_t>(cantidad * razon) + 256);
    size_t hechas = 0;
    while (hechas < cantidad) {
        size_t usadas = 0, producidas = 0;
        const soxr_error_t error =
            soxr_process(remuestreo_, muestras + hechas, cantidad - hechas, &usadas,
                         intermedio_.data(), intermedio_.size(), &producidas);
        if (error) return FallarBloqueado(QStringLiteral("The audio cannot be converted: %1").arg(error));
        if (producidas > 0 && !Guardar(intermedio_.data(), producidas)) return false;
        if (usadas == 0 && producidas == 0) break;
        hechas += usadas;
    }
    return true;
}

bool EscritorWav::Terminar() {
    std::lock_guard lock(mutex_);
    if (!abierto_) return FallarBloqueado(QStringLiteral("The file %1 was not opened.").arg(archivo_));
    if (error_.isEmpty() && remuestreo_) {
        // Let the resampler give out what it still holds.
        intermedio_.resize(4096);
        for (;;) {
            size_t producidas = 0;
            if (soxr_process(remuestreo_, nullptr, 0, nullptr, intermedio_.data(),
                             intermedio_.size(), &producidas) ||
                producidas == 0)
                break;
            if (!Guardar(intermedio_.data(), producidas)) break;
        }
    }
    if (error_.isEmpty()) {
        // Odd-sized data gets the pad byte the RIFF format asks for.
        const bool relleno = bytesDatos_ % 2 == 1;
        if (relleno) salida_.write("\0", 1);
        const QByteArray cabecera =
            audio::CabeceraWav(formato_.frecuencia, 1, formato_.bits, static_cast<uint32_t>(bytesDatos_));
        if (!salida_.seek(0) || salida_.write(cabecera) != cabecera.size())
            FallarBloqueado(QStringLiteral("The file %1 cannot be written: %2")
                       .arg(QDir::toNativeSeparators(archivo_), salida_.errorString()));
        else if (!salida_.commit())
            FallarBloqueado(QStringLiteral("The file %1 cannot be saved: %2")
                       .arg(QDir::toNativeSeparators(archivo_), salida_.errorString()));
    }
    if (!error_.isEmpty() && salida_.isOpen()) {
        salida_.cancelWriting();
        salida_.commit();  // closes and removes the temporary file
    }
    abierto_ = false;
    if (remuestreo_) {
        soxr_delete(remuestreo_);
        remuestreo_ = nullptr;
    }
    return error_.isEmpty();
}

void EscritorWav::Descartar() {
    std::lock_guard lock(mutex_);
    if (salida_.isOpen()) {
        salida_.cancelWriting();
        salida_.commit();  // closes and removes the temporary file
    }
    abierto_ = false;
    if (remuestreo_) {
        soxr_delete(remuestreo_);
        remuestreo_ = nullptr;
    }
}

}  // namespace platform::speech
