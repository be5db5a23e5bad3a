/*
 * Streams 16-bit samples from the synthesis into a WAV file through a bounded queue. Escribir
 * gathers samples into batches of about one second under mutexLote_. EntregarLote hands each batch
 * to cola_ under mutex_, and blocks while two minutes of audio are already waiting. The thread
 * started by Abrir takes batches in order, resamples them with soxr when the target rate differs,
 * converts them to 8- or 16-bit PCM and appends them after a placeholder header. Terminar waits
 * for every reservation, drains the queue and the resampler, rewrites the header with the real
 * size and completes the file; the first failure recorded by Fallar stops both sides.
 */
#include "platform/speech/EscritorWav.h"

#include "platform/audio/ArchivoWav.h"
#include "platform/audio/SalidaAudio.h"

#include <QDir>
#include <QtEndian>
#include <soxr.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::speech {

namespace {

// WAV sizes are 32-bit.
constexpr qint64 MaximoDatos = 0xFFFFFFFFLL - 36;
// The synthesis waits when this much audio is queued for writing (two minutes, about
// 5 MB), so that a disk that is slow for a moment does not hold it up.
constexpr size_t MaximoEnCola = 120 * audio::FrecuenciaVoz;
// Samples are handed to the writing thread in batches of about one second.
constexpr size_t MuestrasLote = audio::FrecuenciaVoz;
// Written data is handed to the disk in steps of this size while writing goes on, so
// that the final flush before the rename has little left to do.
constexpr qint64 PasoVolcado = 8 << 20;

}  // namespace

EscritorWav::EscritorWav(const QString& archivo, FormatoPcm formato)
    : archivo_(archivo), formato_(formato), salida_(archivo) {}

// Descartar joins the writing thread before the members it uses are destroyed; after a successful
// Terminar there is no thread left to stop.
EscritorWav::~EscritorWav() {
    Descartar();
}

QString EscritorWav::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

EErrorArchivo EscritorWav::Excepcion() const {
    std::lock_guard lock(mutex_);
    return EErrorArchivo(error_, codigoError_);
}

// Only the first failure is kept, so a later error caused by it does not hide the reason. The
// notify wakes a producer waiting for queue room and the writing thread, which both stop on a
// non-empty error_.
void EscritorWav::Fallar(const QString& motivo, int codigo) {
    std::lock_guard lock(mutex_);
    if (error_.isEmpty()) {
        error_ = motivo;
        codigoError_ = codigo;
    }
    cambio_.notify_all();
}

// Takes the output file's message and system error number, so file-system failures carry their
// code into Excepcion.
bool EscritorWav::FalloEscritura() {
    Fallar(salida_.Mensaje(), salida_.Codigo());
    return false;
}

bool EscritorWav::Abrir() {
    if (!salida_.Abrir()) return FalloEscritura();
    // A resampler exists only when the target rate differs from the synthesis rate; otherwise
    // Procesar writes the samples directly.
    if (formato_.frecuencia != audio::FrecuenciaVoz) {
        soxr_error_t error = nullptr;
        // 16-bit files take soxr's own 16-bit output; 8-bit ones are quantised here.
        soxr_io_spec_t io = soxr_io_spec(SOXR_INT16_I, formato_.bits == 16 ? SOXR_INT16_I : SOXR_FLOAT32_I);
        io.flags |= SOXR_NO_DITHER;
        const soxr_quality_spec_t calidad = soxr_quality_spec(SOXR_HQ, 0);
        // Mono conversion from the synthesis rate to the target rate; on failure `error` holds
        // soxr's message, and the null check guards the string built from it.
        remuestreo_ = soxr_create(audio::FrecuenciaVoz, formato_.frecuencia, 1, &error, &io, &calidad, nullptr);
        if (!remuestreo_) {
            Cerrar(false);
            Fallar(QStringLiteral("The audio cannot be converted to %1 Hz: %2")
                       .arg(formato_.frecuencia)
                       .arg(QString::fromUtf8(error ? error : "")));
            return false;
        }
    }
    // The header is written again with the real sizes when the file is complete.
    if (!salida_.Escribir(audio::CabeceraWav(formato_.frecuencia, 1, formato_.bits, 0))) {
        FalloEscritura();
        Cerrar(false);
        return false;
    }
    // abierto_ becomes true only after the header is written; EntregarLote and Terminar refuse a
    // writer that never got this far.
    abierto_ = true;
    // From here on salida_, remuestreo_, bloque_ and the byte counters belong to the writing
    // thread until Detener joins it.
    hilo_ = std::thread([this] { Hilo(); });
    return true;
}

// Most calls only append to lote_; a batch is handed over once it reaches MuestrasLote, so it can
// exceed one second by one call's samples. Example: with calls of 1,000 samples, the 23rd call
// delivers a 23,000-sample batch. Failures show up only when a batch is delivered.
bool EscritorWav::Escribir(const int16_t* muestras, size_t cantidad) {
    std::lock_guard lockLote(mutexLote_);
    lote_.insert(lote_.end(), muestras, muestras + cantidad);
    return lote_.size() < MuestrasLote || EntregarLote();
}

// Waits while MaximoEnCola samples (2,646,000 at 22,050 Hz) are queued, until the thread takes a
// batch or writing fails or is stopped.
bool EscritorWav::EntregarLote() {
    std::unique_lock lock(mutex_);
    cambio_.wait(lock, [&] { return enCola_ < MaximoEnCola || !error_.isEmpty() || detener_; });
    // After Detener has set fin_, or after any failure, nothing more is accepted and the caller
    // gets false.
    if (!abierto_ || fin_ || detener_ || !error_.isEmpty()) return false;
    // Terminar may deliver an empty batch; that counts as success with nothing to queue.
    if (lote_.empty()) return true;
    enCola_ += lote_.size();
    cola_.push_back(std::move(lote_));
    lote_ = {};
    // The moved-from vector gets its capacity back, so the next batch grows without reallocating.
    lote_.reserve(MuestrasLote + 4096);
    cambio_.notify_one();
    return true;
}

// Batches are written in arrival order, outside the lock, so the producer can keep queueing
// meanwhile.
void EscritorWav::Hilo() {
    for (;;) {
        std::vector<int16_t> bloque;
        {
            std::unique_lock lock(mutex_);
            cambio_.wait(lock, [&] { return !cola_.empty() || fin_ || detener_ || !error_.isEmpty(); });
            // With fin_ alone the loop keeps draining and returns only once cola_ is empty, so
            // Terminar loses no queued audio; detener_ or an error ends it at once.
            if (detener_ || !error_.isEmpty() || cola_.empty()) return;
            bloque = std::move(cola_.front());
            cola_.pop_front();
            // Lowering enCola_ and notifying releases a producer blocked in EntregarLote.
            enCola_ -= bloque.size();
            cambio_.notify_all();
        }
        if (!Procesar(bloque)) return;
    }
}

bool EscritorWav::Procesar(const std::vector<int16_t>& bloque) {
    if (!remuestreo_) {
        if (formato_.bits == 16) return Guardar16(bloque.data(), bloque.size());
        std::vector<float> x(bloque.size());
        // Without resampling, 8-bit output still goes through floats in [-1, 1), so Guardar8
        // serves both paths; -32768 becomes -1.0.
        for (size_t i = 0; i < x.size(); ++i) x[i] = bloque[i] / 32768.0f;
        return Guardar8(x.data(), x.size());
    }
    // razon sizes the output buffer. Example: a 22,050-sample batch going to 44,100 Hz gives razon
    // 2 and room for 44,356 values; if soxr needs more, the loop below calls it again.
    const double razon = static_cast<double>(formato_.frecuencia) / audio::FrecuenciaVoz;
    // In 16-bit mode the float buffer is read as int16. The size passed is the float count, half
    // the int16 room, so soxr stays inside it.
    intermedio_.resize(static_cast<size_t>(bloque.size() * razon) + 256);
    size_t hechas = 0;
    // soxr may take only part of the input per call; hechas advances by what it used until the
    // batch is consumed.
    while (hechas < bloque.size()) {
        size_t usadas = 0, producidas = 0;
        const soxr_error_t error = soxr_process(remuestreo_, bloque.data() + hechas, bloque.size() - hechas,
                                                &usadas, intermedio_.data(), intermedio_.size(), &producidas);
        if (error) {
            Fallar(QStringLiteral("The audio cannot be converted: %1").arg(error));
            return false;
        }
        if (producidas > 0) {
            const bool bien = formato_.bits == 16
                                  ? Guardar16(reinterpret_cast<const int16_t*>(intermedio_.data()), producidas)
                                  : Guardar8(intermedio_.data(), producidas);
            if (!bien) return false;
        }
        // A call that neither takes nor gives anything would repeat forever, so the loop stops.
        if (usadas == 0 && producidas == 0) break;
        hechas += usadas;
    }
    return true;
}

bool EscritorWav::Guardar8(const float* datos, size_t cantidad) {
    bloque_.resize(static_cast<qsizetype>(cantidad));
    auto* p = reinterpret_cast<uint8_t*>(bloque_.data());
    for (size_t i = 0; i < cantidad; ++i) {
        // Unsigned 8-bit PCM: silence is 128.
        const int v = static_cast<int>(std::floor(datos[i] * 128.0f + 128.5f));
        p[i] = static_cast<uint8_t>(std::clamp(v, 0, 255));
    }
    return GuardarBytes();
}

bool EscritorWav::Guardar16(const int16_t* datos, size_t cantidad) {
    // Two bytes per sample, put in the little-endian order of WAV data whatever the host's byte
    // order.
    bloque_.resize(static_cast<qsizetype>(cantidad * 2));
    qToLittleEndian<qint16>(datos, static_cast<qsizetype>(cantidad), bloque_.data());
    return GuardarBytes();
}

bool EscritorWav::GuardarBytes() {
    // Stops before bytesDatos_ passes MaximoDatos, so the uint32_t cast in Terminar keeps the
    // exact size.
    if (bytesDatos_ + bloque_.size() > MaximoDatos) {
        Fallar(QStringLiteral("The text is too long for one WAV file."));
        return false;
    }
    if (!salida_.Escribir(bloque_)) return FalloEscritura();
    bytesDatos_ += bloque_.size();
    // After every 8,388,608 bytes written the data is pushed towards the disk; volcados_ marks
    // where, so the next push comes 8 MiB later.
    if (bytesDatos_ - volcados_ >= PasoVolcado) {
        salida_.Adelantar();
        volcados_ = bytesDatos_;
    }
    return true;
}

// descartar drops whatever is queued; without it only fin_ is set, and the thread writes the rest
// first. After the join the caller may use the thread's members; a second call finds no thread to
// join.
void EscritorWav::Detener(bool descartar) {
    {
        std::lock_guard lock(mutex_);
        if (descartar) detener_ = true;
        fin_ = true;
        cambio_.notify_all();
    }
    if (hilo_.joinable()) hilo_.join();
}

// The returned pointer never deletes the writer: its deleter only releases the reservation and
// wakes Terminar, so the writer must outlive every copy.
std::shared_ptr<void> EscritorWav::Reservar() {
    std::lock_guard lock(mutex_);
    ++reservas_;
    return std::shared_ptr<void>(this, [](EscritorWav* e) {
        std::lock_guard lock(e->mutex_);
        --e->reservas_;
        e->cambio_.notify_all();
    });
}

bool EscritorWav::Terminar() {
    {
        // A speech still being written into the file finishes first.
        std::unique_lock lock(mutex_);
        cambio_.wait(lock, [&] { return reservas_ == 0; });
    }
    // Reached when Abrir failed or Terminar has already run.
    if (!abierto_) {
        Fallar(QStringLiteral("The file %1 was not opened.").arg(QDir::toNativeSeparators(archivo_)));
        return false;
    }
    {
        std::lock_guard lockLote(mutexLote_);
        // Hands over the last partial batch; EntregarLote expects mutexLote_ to be held.
        EntregarLote();
    }
    // The thread finishes the queue first; after it stops, this thread owns salida_ and
    // remuestreo_.
    Detener(false);
    abierto_ = false;
    if (Error().isEmpty() && remuestreo_) {
        // Let the resampler give out what it still holds.
        intermedio_.resize(4096);
        for (;;) {
            size_t producidas = 0;
            // A null input tells soxr the input has ended, so it gives out the samples it still
            // holds; the loop stops on an error or when nothing more comes out.
            if (soxr_process(remuestreo_, nullptr, 0, nullptr, intermedio_.data(), intermedio_.size(),
                             &producidas) ||
                producidas == 0)
                break;
            const bool bien = formato_.bits == 16
                                  ? Guardar16(reinterpret_cast<const int16_t*>(intermedio_.data()), producidas)
                                  : Guardar8(intermedio_.data(), producidas);
            if (!bien) break;
        }
    }
    if (Error().isEmpty()) {
        // Odd-sized data gets the pad byte the RIFF format asks for.
        if (bytesDatos_ % 2 == 1 && !salida_.Escribir("\0", 1)) FalloEscritura();
        const QByteArray cabecera =
            audio::CabeceraWav(formato_.frecuencia, 1, formato_.bits, static_cast<uint32_t>(bytesDatos_));
        // Confirmar runs only if the header was written back at offset 0 with the final size.
        if (Error().isEmpty() && (!salida_.Posicionar(0) || !salida_.Escribir(cabecera) || !salida_.Confirmar()))
            FalloEscritura();
    }
    // Whenever Confirmar did not succeed, Cerrar removes the temporary file.
    Cerrar(false);
    return Error().isEmpty();
}

void EscritorWav::Descartar() {
    Detener(true);
    abierto_ = false;
    Cerrar(false);
}

// The resampler is set to null after it is freed, so a repeated call does not free it twice.
void EscritorWav::Cerrar(bool) {
    salida_.Descartar();   // a file that took its name stays; anything else goes
    if (remuestreo_) {
        soxr_delete(remuestreo_);
        remuestreo_ = nullptr;
    }
}

}  // namespace platform::speech
