#pragma once
// The one espeak-ng engine of the process. espeak-ng is global and not thread-safe, so one
// worker thread owns it: it takes the queued takes in order, synthesises each in
// synchronous mode and hands the audio to the voice's output (which paces it) or to a
// file, and the word and level events to the voice's channel. A purge or a skip raises
// the channel's generation; the synthesis callback then stops within one audio block.
#include "platform/speech/CanalVoz.h"

#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::speech {

struct DatosVoz {
    QString nombre;           // "Spanish (Spain)"
    QByteArray identificador; // "roa/es"
    QString idioma;           // "es"
    int genero = 0;           // espeak-ng: 0 none, 1 male, 2 female
};

struct ResultadoSalto {
    int saltadas = 0;         // sentences actually skipped
    bool finCorriente = false; // skipped past the end: the stream is over
    int corriente = 0;         // the stream that was skipped in
};

class MotorEspeak {
public:
    static MotorEspeak& Instancia();

    // The installed voices in espeak-ng's order (waits for the engine to start).
    const std::vector<DatosVoz>& Voces();
    // Empty when espeak-ng could not start.
    QString Error();

    // Queues a take for the channel; fills in id and generation.
    void Encolar(const std::shared_ptr<CanalVoz>& canal, Trabajo trabajo);
    // Drops everything queued or playing for the channel; returns the streams it ended.
    std::vector<int> Purgar(CanalVoz& canal);
    // Restarts the channel's running take n sentences away from the spoken-text position
    // posicionTexto (of take trabajoPosicion; otherwise from where the take started).
    ResultadoSalto Saltar(const std::shared_ptr<CanalVoz>& canal, int n, uint64_t trabajoPosicion,
                          int posicionTexto);

    ~MotorEspeak();

private:
    MotorEspeak();
    void Bucle();
    void Ejecutar(const std::shared_ptr<CanalVoz>& canal, const Trabajo& trabajo);

    struct Pendiente {
        std::shared_ptr<CanalVoz> canal;
        Trabajo trabajo;
    };

    std::mutex mutex_;
    std::condition_variable cambio_;
    std::deque<Pendiente> cola_;
    std::shared_ptr<CanalVoz> canalEnCurso_;   // the channel of the take being spoken
    bool salir_ = false;
    bool iniciado_ = false;
    uint64_t siguienteId_ = 1;
    std::vector<DatosVoz> voces_;
    QString error_;
    QByteArray vozActual_;
    std::thread hilo_;
};

}  // namespace platform::speech
