/*
 * Runs espeak-ng on one worker thread and turns queued takes into audio and voice events. Bucle
 * starts the engine, lists its voices, then takes one Pendiente at a time and hands it to
 * Ejecutar, which feeds the take's text to espeak_Synth a piece at a time. espeak-ng calls
 * AlSintetizar with each audio block; the callback finds the take through sintesisActual, builds
 * word and level events, publishes them and writes the audio to the channel's output or to the
 * take's file. Each channel's generation, read and changed under the channel mutex, ties these
 * together: Encolar stamps a take with it, Purgar and Saltar raise it, and a take whose stamp no
 * longer matches is skipped or stopped. The engine mutex is always taken before a channel mutex.
 */
#include "platform/speech/MotorEspeak.h"

#include "platform/speech/EntradaEspeak.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform::speech {

namespace {

// Samples over which one audio level is measured (about 46 ms).
constexpr int MuestrasNivel = 1024;
// RMS value that reads as level 100.
constexpr double RmsPleno = 10000.0;

// Bits tested against Trabajo::intereses: word events are built only when InteresPalabra is set,
// and level events only when InteresNivel is set.
constexpr int InteresFin = 4;
constexpr int InteresPalabra = 32;
constexpr int InteresNivel = 512;

// State of the take being synthesised; only the worker thread touches it.
struct Sintesis {
    CanalVoz* canal = nullptr;
    const Trabajo* trabajo = nullptr;
    const EntradaEspeak* entrada = nullptr;
    // Samples of the take written so far, across all its pieces; every event's sample position is
    // counted on this scale.
    int64_t escritas = 0;
    int64_t inicioPieza = 0;   // samples of the take before the piece being synthesised
    // Once set, the callback returns 1 so espeak-ng aborts the current call, and Ejecutar's piece
    // loop ends.
    bool detenida = false;
    // These three fields hold the level window that is being filled; they carry over between
    // callback calls and pieces, so one window can span several audio blocks.
    double sumaCuadrados = 0;
    int enVentana = 0;
    int64_t inicioVentana = 0;
    int ultimaPosicion = -1;   // spoken-text position of the last word event
    // Reused buffer holding the events of one audio block; AlSintetizar clears it on each call.
    std::vector<EventoVoz> nuevos;
};

// Global because espeak-ng's synthesis callback receives no user pointer; Ejecutar sets it only
// while espeak_Synth is running.
Sintesis* sintesisActual = nullptr;

EventoVoz EventoBase(const Sintesis& s, EventoVoz::Tipo tipo, int64_t muestra) {
    EventoVoz e;
    e.tipo = tipo;
    e.trabajo = s.trabajo->id;
    e.corriente = s.trabajo->corriente;
    e.muestra = muestra;
    return e;
}

// Runs before s.escritas is advanced for this block, so s.escritas + i is the take-wide index of
// audio[i]. Worked example: a window with an RMS of 2500 gives lround(2500*100/10000) = 25; any
// RMS above 10000 is clamped to 100.
void MedirNivel(Sintesis& s, const short* audio, int cantidad) {
    for (int i = 0; i < cantidad; ++i) {
        if (s.enVentana == 0) s.inicioVentana = s.escritas + i;
        s.sumaCuadrados += static_cast<double>(audio[i]) * audio[i];
        if (++s.enVentana == MuestrasNivel) {
            const double rms = std::sqrt(s.sumaCuadrados / MuestrasNivel);
            EventoVoz e = EventoBase(s, EventoVoz::Tipo::Nivel, s.inicioVentana);
            e.nivel = std::clamp(static_cast<int>(std::lround(rms * 100.0 / RmsPleno)), 0, 100);
            s.nuevos.push_back(e);
            s.sumaCuadrados = 0;
            s.enVentana = 0;
        }
    }
}

// Returns 0 to let espeak-ng go on and 1 to make it abort. The generation is checked first, so a
// purge or skip stops synthesis within one block. Events are built only when the take is spoken,
// never when it is written to a file.
int AlSintetizar(short* audio, int cantidad, espeak_EVENT* eventos) {
    Sintesis* s = sintesisActual;
    if (!s || s->detenida) return 1;
    if (!s->canal->Vigente(s->trabajo->generacion)) {
        s->detenida = true;
        return 1;
    }
    if (cantidad < 0) cantidad = 0;
    const Trabajo& t = *s->trabajo;
    if (!t.archivo) {
        s->nuevos.clear();
        if (t.intereses & InteresPalabra) {
            for (espeak_EVENT* e = eventos; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
                if (e->type != espeakEVENT_WORD) continue;
                // PosicionTexto maps espeak's position in this piece's input to a spoken-text
                // position; a negative result means there is no such position.
                const int pos = s->entrada->PosicionTexto(e->text_position);
                // espeak-ng ends some texts with a stray word event that points back to an
                // earlier clause; words only go forward.
                if (pos < 0 || pos < s->ultimaPosicion) continue;
                s->ultimaPosicion = pos;
                // espeak-ng counts samples from the start of each synthesis call: one piece.
                const int64_t muestra =
                    std::clamp<int64_t>(s->inicioPieza + e->sample, s->escritas, s->escritas + cantidad);
                EventoVoz ev = EventoBase(*s, EventoVoz::Tipo::Palabra, muestra);
                ev.posicionTexto = pos;
                t.lectura->PalabraEn(pos, ev.posicion, ev.largo);
                s->nuevos.push_back(ev);
            }
        }
        if (t.intereses & InteresNivel) MedirNivel(*s, audio, cantidad);
        // A false return from Publicar is handled like a stale generation: the take stops.
        if (!s->nuevos.empty() && !s->canal->Publicar(s->nuevos, t.generacion)) {
            s->detenida = true;
            return 1;
        }
    }
    // Only a successful write advances escritas, so sample positions count only audio that was
    // actually handed on. A failed write stops the take.
    if (cantidad > 0) {
        const bool bien = t.archivo ? t.archivo->Escribir(audio, static_cast<size_t>(cantidad))
                                    : s->canal->salida->Escribir(audio, static_cast<size_t>(cantidad));
        if (!bien) {
            s->detenida = true;
            return 1;
        }
        s->escritas += cantidad;
    }
    return 0;
}

}  // namespace

// Built on first use; at process exit its destructor stops the worker thread and joins it.
MotorEspeak& MotorEspeak::Instancia() {
    static MotorEspeak motor;
    return motor;
}

MotorEspeak::MotorEspeak() {
    hilo_ = std::thread([this] { Bucle(); });
}

// Raising the generations makes the running callback return 1 at its next block, and Cortar
// interrupts the output, so the join does not wait for a whole take to finish.
MotorEspeak::~MotorEspeak() {
    {
        std::lock_guard lock(mutex_);
        salir_ = true;
        for (Pendiente& p : cola_) {
            std::lock_guard lockCanal(p.canal->mutex);
            ++p.canal->generacion;
        }
        cola_.clear();
        if (canalEnCurso_) {
            std::lock_guard lockCanal(canalEnCurso_->mutex);
            ++canalEnCurso_->generacion;
            canalEnCurso_->salida->Cortar();
        }
    }
    cambio_.notify_all();
    if (hilo_.joinable()) hilo_.join();
}

// voces_ is filled only before iniciado_ is set, so once the wait ends the returned reference no
// longer changes.
const std::vector<DatosVoz>& MotorEspeak::Voces() {
    std::unique_lock lock(mutex_);
    cambio_.wait(lock, [this] { return iniciado_; });
    return voces_;
}

QString MotorEspeak::Error() {
    std::unique_lock lock(mutex_);
    cambio_.wait(lock, [this] { return iniciado_; });
    return error_;
}

void MotorEspeak::Bucle() {
    // In synchronous mode espeak_Synth returns only after the callback has received all the audio.
    // The return value is the sample rate; any rate other than audio::FrecuenciaVoz sets error_,
    // and Ejecutar then ends takes without speaking them.
    const int frecuencia =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, espeakINITIALIZE_DONT_EXIT);
    {
        std::lock_guard lock(mutex_);
        if (frecuencia != audio::FrecuenciaVoz) {
            error_ = QStringLiteral("The speech engine espeak-ng could not be started.");
        } else {
            espeak_SetSynthCallback(AlSintetizar);
            const espeak_VOICE** lista = espeak_ListVoices(nullptr);
            for (int i = 0; lista && lista[i]; ++i) {
                const espeak_VOICE* v = lista[i];
                DatosVoz d;
                d.nombre = QString::fromUtf8(v->name).trimmed();
                d.identificador = v->identifier;
                // Each entry of languages starts with a priority byte followed by the language
                // name, so the first byte is skipped.
                d.idioma = v->languages ? QString::fromUtf8(v->languages + 1) : QString();
                d.genero = v->gender;
                voces_.push_back(d);
            }
        }
        iniciado_ = true;
    }
    cambio_.notify_all();

    for (;;) {
        Pendiente p;
        {
            std::unique_lock lock(mutex_);
            cambio_.wait(lock, [this] { return salir_ || !cola_.empty(); });
            if (salir_) break;
            p = std::move(cola_.front());
            cola_.pop_front();
            std::lock_guard lockCanal(p.canal->mutex);
            // The channel was purged or skipped after this take was queued, so the take is dropped
            // without running.
            if (p.trabajo.generacion != p.canal->generacion) continue;
            // enCurso lets Saltar restart this take, and canalEnCurso_ lets the destructor cut its
            // output.
            p.canal->enCurso = p.trabajo;
            canalEnCurso_ = p.canal;
        }
        // Outside the locks: starting may have to connect to the sound server again.
        if (!p.trabajo.archivo) p.canal->salida->Comenzar(p.trabajo.id);
        Ejecutar(p.canal, p.trabajo);
        std::lock_guard lock(mutex_);
        canalEnCurso_.reset();
    }
    if (frecuencia == audio::FrecuenciaVoz) espeak_Terminate();
}

// When error_ is set, nothing is synthesised, but the code below still ends the take's stream and
// posts the Fin event.
void MotorEspeak::Ejecutar(const std::shared_ptr<CanalVoz>& canal, const Trabajo& trabajo) {
    Sintesis s;
    s.canal = canal.get();
    s.trabajo = &trabajo;
    if (error_.isEmpty()) {
        // The voice is changed only when it differs. If setting it fails, vozActual_ keeps its old
        // value, so the next take tries again.
        if (trabajo.voz != vozActual_ && espeak_SetVoiceByName(trabajo.voz.constData()) == EE_OK)
            vozActual_ = trabajo.voz;
        // The text goes to espeak-ng a piece at a time, each read just before it is spoken.
        for (int desde = trabajo.desde; !s.detenida;) {
            // Siguiente returns the piece that starts at desde, or nothing once the text is used
            // up; pieza->hasta is where the next piece starts.
            const std::optional<PiezaHablada> pieza = trabajo.lectura->Siguiente(desde);
            if (!pieza) break;
            const EntradaEspeak& entrada = pieza->entrada;
            s.entrada = &entrada;
            // Anchors espeak's sample counts, which restart with each call, to the take-wide
            // count.
            s.inicioPieza = s.escritas;
            espeak_SetParameter(espeakRATE, PalabrasPorMinuto(entrada.base.velocidad), 0);
            espeak_SetParameter(espeakPITCH, TonoEspeak(entrada.base.tono), 0);
            espeak_SetParameter(espeakVOLUME, entrada.base.volumen, 0);
            sintesisActual = &s;
            // A piece ends a sentence: it gets the pause a sentence gets, except the last.
            espeak_Synth(entrada.utf8.c_str(), entrada.utf8.size() + 1, 0, POS_CHARACTER, 0,
                         espeakCHARS_UTF8 | espeakSSML | (pieza->ultima ? 0 : espeakENDPAUSE), nullptr, nullptr);
            sintesisActual = nullptr;
            // Also catches a purge that came after the last callback of a piece, before the next
            // piece starts.
            if (!s.canal->Vigente(trabajo.generacion)) s.detenida = true;
            desde = pieza->hasta;
        }
    }
    bool completa = !s.detenida;
    if (completa && !trabajo.archivo) {
        // Worked example: 300 leftover samples are averaged over 300, not over 1024.
        if (s.enVentana > 0 && (trabajo.intereses & InteresNivel)) {
            // The last, shorter window.
            const double rms = std::sqrt(s.sumaCuadrados / s.enVentana);
            EventoVoz e = EventoBase(s, EventoVoz::Tipo::Nivel, s.inicioVentana);
            e.nivel = std::clamp(static_cast<int>(std::lround(rms * 100.0 / RmsPleno)), 0, 100);
            canal->Publicar({e}, trabajo.generacion);
        }
        completa = canal->salida->Terminar();
    }
    std::lock_guard lock(canal->mutex);
    // The take is cleared only if enCurso still names this take.
    if (canal->enCurso && canal->enCurso->id == trabajo.id) canal->enCurso.reset();
    if (trabajo.generacion != canal->generacion) return;  // purged or skipped meanwhile
    // A take that could not be played to its end (a failing device) still ends its stream.
    canal->terminado = trabajo.id;
    // The Fin event sits at the total number of samples written and is posted only for takes
    // spoken to the output.
    if (!trabajo.archivo)
        canal->eventos.push_back(EventoBase(s, EventoVoz::Tipo::Fin, s.escritas));
    canal->CerrarCorriente(trabajo.corriente);
    (void)completa;
}

// Ids rise from 1 across all channels. The stamped generation makes the take stale after any later
// Purgar or Saltar, and the stream is recorded as open so that Purgar can report it.
void MotorEspeak::Encolar(const std::shared_ptr<CanalVoz>& canal, Trabajo trabajo) {
    {
        std::lock_guard lock(mutex_);
        std::lock_guard lockCanal(canal->mutex);
        trabajo.id = siguienteId_++;
        trabajo.generacion = canal->generacion;
        canal->corrientesAbiertas.push_back(trabajo.corriente);
        cola_.push_back({canal, std::move(trabajo)});
    }
    cambio_.notify_all();
}

// Raising the generation stops the running take at its next block and keeps its Ejecutar from
// posting Fin. Events not yet delivered are dropped, the open streams are handed back and the list
// is emptied, and waiters on canal.cambio are woken.
std::vector<int> MotorEspeak::Purgar(CanalVoz& canal) {
    std::lock_guard lock(mutex_);
    cola_.erase(std::remove_if(cola_.begin(), cola_.end(),
                               [&](const Pendiente& p) { return p.canal.get() == &canal; }),
                cola_.end());
    std::lock_guard lockCanal(canal.mutex);
    ++canal.generacion;
    canal.eventos.clear();
    std::vector<int> cortadas;
    cortadas.swap(canal.corrientesAbiertas);
    canal.salida->Cortar();
    canal.cambio.notify_all();
    return cortadas;
}

ResultadoSalto MotorEspeak::Saltar(const std::shared_ptr<CanalVoz>& puntero, int n,
                                   uint64_t trabajoPosicion, int posicionTexto) {
    ResultadoSalto resultado;
    CanalVoz& canal = *puntero;
    std::unique_lock lock(mutex_);
    std::lock_guard lockCanal(canal.mutex);
    // Returns a zero result when nothing is running, when the running take is writing to a file,
    // or when n is 0.
    if (!canal.enCurso || canal.enCurso->archivo || n == 0) return resultado;
    Trabajo t = *canal.enCurso;
    resultado.corriente = t.corriente;
    // The given position counts only if it belongs to the running take; otherwise the skip is
    // measured from where the take started.
    const int posicion = trabajoPosicion == t.id ? posicionTexto : t.desde;
    const DestinoSalto destino = t.lectura->Saltar(posicion, n);

    ++canal.generacion;
    canal.eventos.erase(std::remove_if(canal.eventos.begin(), canal.eventos.end(),
                                       [&](const EventoVoz& e) { return e.trabajo == t.id; }),
                        canal.eventos.end());
    canal.salida->Cortar();
    // Queued takes of this channel are restamped with the new generation, so only the running take
    // is dropped.
    for (Pendiente& p : cola_) {
        if (p.canal.get() == &canal) p.trabajo.generacion = canal.generacion;
    }
    resultado.saltadas = destino.saltadas;
    if (destino.fin) {
        resultado.finCorriente = true;
        canal.CerrarCorriente(t.corriente);
        return resultado;
    }
    t.id = siguienteId_++;
    t.desde = destino.desde;
    t.generacion = canal.generacion;
    // The remainder runs as a new take with a new id and goes to the front of the queue, so it
    // plays before anything already queued.
    cola_.push_front({puntero, t});
    cambio_.notify_all();
    return resultado;
}

}  // namespace platform::speech
