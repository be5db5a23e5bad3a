#pragma once
// Writes synthesised speech (22,050 Hz, 16-bit mono) to a WAV file in one of the mono PCM
// formats, resampling with soxr at high quality. Resampling and writing run on a thread of
// their own, so they overlap the synthesis. The file is written under a temporary name
// beside the target and takes the target's name only when it is complete, so a failed
// export never destroys an existing file.
#include "platform/files/ArchivoNuevo.h"
#include "platform/speech/CanalVoz.h"
#include "platform/speech/FormatoAudio.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

typedef struct soxr* soxr_t;

namespace platform::speech {

class EscritorWav : public DestinoAudio {
public:
    EscritorWav(const QString& archivo, FormatoPcm formato);
    ~EscritorWav() override;

    // Creates the temporary file; false (Error() set) when it cannot be created.
    bool Abrir();
    // Queues samples for the writing thread; false once writing has failed.
    bool Escribir(const int16_t* muestras, size_t cantidad) override;
    // Held by each speech queued for this file; Terminar waits until none is left.
    std::shared_ptr<void> Reservar();
    // Completes the file and gives it its name; false (Error() set) on failure.
    bool Terminar();
    // Throws the temporary file away; the target stays as it was.
    void Descartar();
    QString Error() const;
    // The failure as an exception, with the system's error number when the file system
    // caused it (0 otherwise).
    EErrorArchivo Excepcion() const;
    // Marks the file as failed: Terminar then throws it away.
    void Fallar(const QString& motivo, int codigo = 0);

private:
    bool EntregarLote();   // mutexLote_ held
    void Hilo();
    void Detener(bool descartar);
    bool Procesar(const std::vector<int16_t>& bloque);
    bool Guardar8(const float* datos, size_t cantidad);
    bool Guardar16(const int16_t* datos, size_t cantidad);
    bool GuardarBytes();
    bool FalloEscritura();
    void Cerrar(bool conservar);

    const QString archivo_;
    const FormatoPcm formato_;

    std::mutex mutexLote_;
    std::vector<int16_t> lote_;       // samples gathered for the next batch

    mutable std::mutex mutex_;
    std::condition_variable cambio_;
    std::deque<std::vector<int16_t>> cola_;
    size_t enCola_ = 0;          // samples queued
    int reservas_ = 0;           // speeches still to be written
    bool fin_ = false;
    bool detener_ = false;
    bool abierto_ = false;
    QString error_;
    int codigoError_ = 0;
    std::thread hilo_;

    // Owned by the writing thread while it runs.
    ArchivoNuevo salida_;
    soxr_t remuestreo_ = nullptr;
    std::vector<float> intermedio_;   // resampler output: floats, or 16-bit samples
    QByteArray bloque_;
    qint64 bytesDatos_ = 0;
    qint64 volcados_ = 0;         // bytes already handed to the disk
};

}  // namespace platform::speech
