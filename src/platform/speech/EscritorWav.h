#pragma once
// Writes synthesised speech (22,050 Hz, 16-bit mono) to a WAV file in one of the mono PCM
// formats, resampling with soxr at high quality. The file is written under a temporary
// name beside the target and takes the target's name only when it is complete, so a
// failed export never destroys an existing file.
#include "platform/speech/CanalVoz.h"
#include "platform/speech/FormatoAudio.h"

#include <QSaveFile>
#include <QString>

#include <mutex>
#include <vector>

typedef struct soxr* soxr_t;

namespace platform::speech {

class EscritorWav : public DestinoAudio {
public:
    EscritorWav(const QString& archivo, FormatoPcm formato);
    ~EscritorWav() override;

    // Creates the temporary file; false (Error() set) when it cannot be created.
    bool Abrir();
    bool Escribir(const int16_t* muestras, size_t cantidad) override;
    // Completes the file and gives it its name; false (Error() set) on failure.
    bool Terminar();
    // Throws the temporary file away; the target stays as it was.
    void Descartar();
    QString Error() const;
    // Marks the file as failed: Terminar then throws it away.
    void Fallar(const QString& motivo);

private:
    bool FallarBloqueado(const QString& texto);   // lock held
    bool Guardar(const float* datos, size_t cantidad);
    bool Guardar16(const int16_t* datos, size_t cantidad);

    const QString archivo_;
    const FormatoPcm formato_;
    mutable std::mutex mutex_;
    QSaveFile salida_;
    soxr_t remuestreo_ = nullptr;
    std::vector<float> intermedio_;
    QByteArray bloque_;
    qint64 bytesDatos_ = 0;
    QString error_;
    bool abierto_ = false;
};

}  // namespace platform::speech
