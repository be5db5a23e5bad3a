#pragma once
// What one voice shares with the engine's worker thread: its audio output, the events of
// its speech waiting for their audio to be played, and the streams not yet ended.
#include "platform/audio/SalidaAudio.h"
#include "platform/speech/LecturaHablada.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::speech {

struct EventoVoz {
    enum class Tipo { Palabra, Nivel, Fin };
    Tipo tipo = Tipo::Palabra;
    uint64_t trabajo = 0;     // the take the event belongs to
    int corriente = 0;        // stream number of the Speak call
    int64_t muestra = 0;      // sample of the take at which it is due
    int posicion = 0;         // word: start in the string handed to Speak
    int largo = 0;            // word: length in that string
    int posicionTexto = -1;   // word: position in the spoken text
    int nivel = 0;            // audio level 0..100
};

// Receives the audio of a speech written to a file instead of the output.
class DestinoAudio {
public:
    virtual ~DestinoAudio() = default;
    // False when writing failed; the speech then stops.
    virtual bool Escribir(const int16_t* muestras, size_t cantidad) = 0;
};

struct Trabajo {
    uint64_t id = 0;
    int corriente = 0;
    std::shared_ptr<LecturaHablada> lectura;   // the text, read as speech goes on
    int desde = 0;                          // spoken-text position to start from
    QByteArray voz;                         // espeak-ng voice identifier
    int intereses = 0;                      // event interests (speech API bits)
    std::shared_ptr<DestinoAudio> archivo;  // null: the voice's audio output
    std::shared_ptr<void> reserva;          // keeps the file open while the take lives
    uint64_t generacion = 0;
};

struct CanalVoz {
    explicit CanalVoz(std::unique_ptr<audio::SalidaAudio> s) : salida(std::move(s)) {}

    // Events whose audio has been played by now, in order (GUI thread).
    std::vector<EventoVoz> TomarDebidos();
    // Adds events of a take unless its generation is stale; false when stale (worker).
    bool Publicar(const std::vector<EventoVoz>& nuevos, uint64_t generacionTrabajo);
    bool Vigente(uint64_t generacionTrabajo);
    bool CorrienteAbierta(int corriente) const;   // lock held
    void CerrarCorriente(int corriente);          // lock held

    const std::unique_ptr<audio::SalidaAudio> salida;
    std::mutex mutex;
    std::condition_variable cambio;
    uint64_t generacion = 1;                // raised by a purge or a skip
    std::deque<EventoVoz> eventos;
    std::vector<int> corrientesAbiertas;    // streams queued whose end is not reported
    uint64_t terminado = 0;                 // last take played to its end
    std::optional<Trabajo> enCurso;         // the take being spoken
};

}  // namespace platform::speech
