/*
 * Implements the speech voice on the shared espeak-ng engine. Speak and SpeakPreparado check the
 * engine and the text, then Encolar gives each text a new stream number and queues it on this
 * voice's channel, which the engine's worker fills with events. On the voice's own thread a
 * precise timer runs Despachar every few milliseconds. Despachar moves due events from the channel
 * into pendientes_ and emits them one by one through Emitir. textos_ keeps each device stream's
 * spoken text until its end event arrives, so word events can be filtered and refused texts
 * recognised. Purgar and Skip drop pending word events but keep or add end events, so every stream
 * still reports its end.
 */
#include "platform/speech/SpVoice.h"

#include "platform/audio/SalidaAudio.h"
#include "platform/speech/CanalVoz.h"
#include "platform/speech/EscritorWav.h"
#include "platform/speech/LecturaHablada.h"
#include "platform/speech/MarcadoSapi.h"
#include "platform/speech/MotorEspeak.h"
#include "platform/vcl/Excepciones.h"

#include <QPointer>

namespace platform {

using speech::EventoVoz;
using speech::MotorEspeak;

namespace {

// How often due events are looked for while speech is under way.
constexpr int IntervaloDespachoMs = 5;

// Turns a sample count into a byte position at two bytes per 16-bit sample, so sample 22050 is
// byte 44100.
QVariant PosicionFlujo(int64_t muestra) {
    return QVariant::fromValue<qlonglong>(muestra * 2);  // bytes of 16-bit audio
}

}  // namespace

// Delegates to the other constructor with the platform's default audio output.
SpVoice::SpVoice(QObject* parent) : SpVoice(audio::CrearSalidaAudio(), parent) {}

SpVoice::SpVoice(std::unique_ptr<audio::SalidaAudio> salida, QObject* parent)
    : QObject(parent), canal_(std::make_shared<speech::CanalVoz>(std::move(salida))) {
    // The timer runs only while there is speech to dispatch: Encolar, Skip and Purgar start it,
    // and Despachar stops it once the voice is idle.
    despachador_.setTimerType(Qt::PreciseTimer);
    despachador_.setInterval(IntervaloDespachoMs);
    connect(&despachador_, &QTimer::timeout, this, &SpVoice::Despachar);
    // Speak can run without SetVoice, but ComprobarMotor still refuses when this token is null
    // because no voice is installed.
    voz_ = VozPredeterminada();
}

SpVoice::~SpVoice() {
    // Drops this channel's queued and running work from the shared engine and leaves the output
    // unpaused.
    MotorEspeak::Instancia().Purgar(*canal_);
    canal_->salida->Pausar(false);
}

int SpVoice::Speak(const QString& Text, int Flags) {
    if (Flags & SVSFIsFilename)
        throw vcl::Exception(QStringLiteral("Speaking the contents of a file is not supported."));
    // The purge comes before the empty-text test, so an empty text with this flag still stops the
    // current speech and returns 0.
    if (Flags & SVSFPurgeBeforeSpeak) Purgar();
    if (Text.isEmpty()) return 0;

    // SVSFIsXML forces markup, SVSFIsNotXML rules it out, and otherwise the text itself decides.
    const bool marcado = (Flags & SVSFIsXML) || (!(Flags & SVSFIsNotXML) && speech::PareceMarcado(Text));
    std::shared_ptr<speech::LecturaHablada> lectura;
    try {
        // The markup is checked whole here; the engine reads it a piece at a time.
        if (marcado) {
            if (const auto fallo = speech::ComprobarMarcado(Text)) throw vcl::Exception(fallo->Mensaje());
        }
        lectura = std::make_shared<speech::LecturaHablada>(Text, marcado);
        ComprobarMotor();
    } catch (const vcl::Exception& e) {
        // A file that was to receive this speech must not replace an existing one.
        if (flujo_) flujo_->MarcarFalloInformado(e.Message());
        throw;
    }
    return Encolar(std::move(lectura), Flags);
}

int SpVoice::SpeakPreparado(speech::PrepararHabla preparar, int Flags) {
    // The check runs before anything is purged, so a refused call leaves the running speech alone.
    if (flujo_) throw vcl::Exception(QStringLiteral("A prepared text is only spoken to the audio device."));
    if (Flags & SVSFPurgeBeforeSpeak) Purgar();
    ComprobarMotor();
    // Async is forced whatever the caller passed, so the caller never blocks on a prepared text.
    return Encolar(std::make_shared<speech::LecturaHablada>(std::move(preparar)), Flags | SVSFlagsAsync);
}

void SpVoice::ComprobarMotor() const {
    const QString error = MotorEspeak::Instancia().Error();
    if (!error.isEmpty()) throw vcl::Exception(error);
    if (voz_.EsNulo()) throw vcl::Exception(QStringLiteral("No voice is installed."));
}

int SpVoice::Encolar(std::shared_ptr<speech::LecturaHablada> lectura, int Flags) {
    speech::Trabajo trabajo;
    // Stream numbers start at 1 and rise by one for each queued text; 0 is left for an empty
    // Speak.
    trabajo.corriente = ++ultimaCorriente_;
    trabajo.lectura = std::move(lectura);
    trabajo.voz = voz_.Identificador();
    trabajo.intereses = intereses_;
    std::shared_ptr<speech::EscritorWav> escritor;
    if (flujo_) {
        escritor = flujo_->Escritor();
        if (!escritor) throw vcl::EFileError(QStringLiteral("The sound file stream is not open."));
        trabajo.archivo = escritor;
        trabajo.reserva = escritor->Reservar();
    }
    const int corriente = trabajo.corriente;
    // Only audio-device streams keep their text and run the dispatcher; file output raises no
    // events.
    if (!escritor) textos_[corriente] = trabajo.lectura;
    MotorEspeak::Instancia().Encolar(canal_, std::move(trabajo));
    if (!escritor) despachador_.start();

    if (!(Flags & SVSFlagsAsync)) {
        // A synchronous call blocks on the channel's condition variable until the worker closes
        // this stream, whether it finished or was purged.
        std::unique_lock lock(canal_->mutex);
        canal_->cambio.wait(lock, [&] { return !canal_->CorrienteAbierta(corriente); });
    }
    // Write errors are reported here only for synchronous calls; an asynchronous file write
    // returns its stream number at once.
    if (escritor && !(Flags & SVSFlagsAsync)) {
        const QString fallo = escritor->Error();
        if (!fallo.isEmpty()) {
            flujo_->MarcarFalloInformado(fallo);
            // With the system's error number, so that the caller can tell the reason.
            throw escritor->Excepcion();
        }
    }
    return corriente;
}

void SpVoice::Pause() {
    canal_->salida->Pausar(true);
}

void SpVoice::Resume() {
    canal_->salida->Pausar(false);
}

int SpVoice::Skip(const QString& Type, int NumItems) {
    if (Type.compare(QStringLiteral("Sentence"), Qt::CaseInsensitive) != 0)
        throw vcl::Exception(QStringLiteral("Only sentences can be skipped, not \"%1\".").arg(Type));
    const speech::ResultadoSalto r =
        MotorEspeak::Instancia().Saltar(canal_, NumItems, trabajoPalabra_, posicionPalabra_);
    // Words of the abandoned take that were not delivered yet are dropped.
    std::erase_if(pendientes_, [](const EventoVoz& e) { return e.tipo != EventoVoz::Tipo::Fin; });
    // When the skip ran past the last sentence, the stream's end is queued here so that EndStream
    // or Rehusada still arrives.
    if (r.finCorriente) {
        EventoVoz fin;
        fin.tipo = EventoVoz::Tipo::Fin;
        fin.corriente = r.corriente;
        pendientes_.push_back(fin);
        despachador_.start();
    }
    return r.saltadas;
}

SpObjectTokens SpVoice::GetVoices(const QString&, const QString&) const {
    return TodasLasVoces();
}

void SpVoice::SetVoice(const SpObjectToken& Voice) {
    if (Voice.EsNulo()) throw vcl::Exception(QStringLiteral("No voice was given."));
    voz_ = Voice;
}

bool SpVoice::SalidaAudible() const {
    return canal_->salida->EsAudible();
}

bool SpVoice::Ocupada() const {
    // The lock guards eventos and corrientesAbiertas, which the engine's worker changes;
    // pendientes_ is only touched on this thread.
    std::lock_guard lock(canal_->mutex);
    return !pendientes_.empty() || !canal_->eventos.empty() || !canal_->corrientesAbiertas.empty();
}

void SpVoice::Purgar() {
    // Each stream the purge cut gets an end event, so its caller still sees EndStream or Rehusada
    // and its textos_ entry is freed.
    const std::vector<int> cortadas = MotorEspeak::Instancia().Purgar(*canal_);
    std::erase_if(pendientes_, [](const EventoVoz& e) { return e.tipo != EventoVoz::Tipo::Fin; });
    for (int corriente : cortadas) {
        EventoVoz fin;
        fin.tipo = EventoVoz::Tipo::Fin;
        fin.corriente = corriente;
        pendientes_.push_back(fin);
    }
    if (!pendientes_.empty()) despachador_.start();
}

void SpVoice::Despachar() {
    // TomarDebidos hands over only events whose audio is due, which keeps the signals in step with
    // playback.
    for (const EventoVoz& e : canal_->TomarDebidos()) pendientes_.push_back(e);
    QPointer<SpVoice> vivo(this);
    // One at a time from the shared queue: a handler that pumps messages (or purges) runs
    // this again, and the order of the events is kept.
    while (!pendientes_.empty()) {
        const EventoVoz e = pendientes_.front();
        pendientes_.pop_front();
        Emitir(e);
        // A handler may have deleted the voice; if so, no member is touched again.
        if (!vivo) return;
    }
    if (!AvisarSinSonido()) return;
    // The timer stops only when nothing is queued, playing or waiting to be delivered.
    if (!Ocupada()) despachador_.stop();
}

bool SpVoice::EnBlanco(const EventoVoz& e) const {
    const auto texto = textos_.find(e.corriente);
    // Streams without a stored text, as with file output, never count as blank.
    return texto != textos_.end() && texto->second->EsBlanco(e.posicionTexto);
}

bool SpVoice::AvisarSinSonido() {
    const uint64_t avisos = canal_->salida->AvisosSinSonido();
    // The output counts its outages, and the signal fires only when that count has moved, so it
    // fires once even if several outages came between two calls.
    if (avisos == avisosSinSonido_) return true;
    avisosSinSonido_ = avisos;
    QPointer<SpVoice> vivo(this);
    emit SinSonido();
    // False tells Despachar that a handler deleted the voice.
    return !vivo.isNull();
}

void SpVoice::Emitir(const EventoVoz& e) {
    switch (e.tipo) {
    case EventoVoz::Tipo::Palabra:
        // espeak-ng reads some symbols (an emoji, a heart) as several words and reports the
        // later ones on the blank after the symbol or again on the symbol: the selection stays
        // on the symbol until the next word's own audio plays.
        if (EnBlanco(e) || (e.trabajo == trabajoPalabra_ && e.posicion == inicioPalabra_)) break;
        // The last word is recorded even when SVEWordBoundary is not wanted, because Skip counts
        // from it.
        trabajoPalabra_ = e.trabajo;
        posicionPalabra_ = e.posicionTexto;
        inicioPalabra_ = e.posicion;
        if (intereses_ & SVEWordBoundary) emit Word(e.corriente, PosicionFlujo(e.muestra), e.posicion, e.largo);
        break;
    case EventoVoz::Tipo::Nivel:
        if (intereses_ & SVEAudioLevel) emit AudioLevel(e.corriente, PosicionFlujo(e.muestra), e.nivel);
        break;
    case EventoVoz::Tipo::Fin: {
        const auto texto = textos_.find(e.corriente);
        // Rehusada is emitted whatever the event interests are; EndStream is emitted only when
        // SVEEndInputStream is set.
        const bool rehusada = texto != textos_.end() && texto->second->Rehusada();
        if (texto != textos_.end()) textos_.erase(texto);
        if (rehusada) {
            emit Rehusada(e.corriente);
        } else if (intereses_ & SVEEndInputStream) {
            emit EndStream(e.corriente, PosicionFlujo(e.muestra));
        }
        break;
    }
    }
}

}  // namespace platform
