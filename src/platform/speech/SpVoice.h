#pragma once
// The voice of the speech API (SpVoice / ISpeechVoice) on espeak-ng. Speak reads the
// speech API's markup, queues the text on the engine's worker thread and returns (flag 1)
// or waits until it has been spoken (flag 0). Events are Qt signals on the thread that
// owns the voice (the GUI thread), each delivered when its audio is played.
#include "platform/speech/SpFileStream.h"
#include "platform/speech/SpObjectToken.h"

#include <QObject>
#include <QTimer>
#include <QVariant>

#include <deque>
#include <functional>
#include <map>
#include <memory>

namespace platform {

namespace audio { class SalidaAudio; }
namespace speech {
struct CanalVoz;
struct EventoVoz;
struct HablaPreparada;
class LecturaHablada;
using PrepararHabla = std::function<HablaPreparada()>;
}

// SpeechVoiceSpeakFlags.
enum SpeechVoiceSpeakFlags {
    SVSFDefault = 0,
    SVSFlagsAsync = 1,
    SVSFPurgeBeforeSpeak = 2,
    SVSFIsFilename = 4,
    SVSFIsXML = 8,
    SVSFIsNotXML = 16,
};

// SpeechVoiceEvents (the bits of EventInterests).
enum SpeechVoiceEvents {
    SVEStartInputStream = 2,
    SVEEndInputStream = 4,
    SVEVoiceChange = 8,
    SVEBookmark = 16,
    SVEWordBoundary = 32,
    SVEPhoneme = 64,
    SVESentenceBoundary = 128,
    SVEViseme = 256,
    SVEAudioLevel = 512,
    SVEPrivate = 32768,
    SVEAllEvents = 33790,
};

class SpVoice : public QObject {
    Q_OBJECT
public:
    // Speaks to the audio device: PulseAudio, or the null sink (see platform/audio).
    explicit SpVoice(QObject* parent = nullptr);
    // Speaks to the given output (tests and benchmarks).
    explicit SpVoice(std::unique_ptr<audio::SalidaAudio> salida, QObject* parent = nullptr);
    ~SpVoice() override;

    // Flags: SVSFlagsAsync returns at once, otherwise the call returns when the text is
    // spoken (or written to the output stream); SVSFPurgeBeforeSpeak first drops what is
    // speaking and queued. A text beginning with "<" is read as markup (unless
    // SVSFIsNotXML). Returns the stream number (0 for an empty text). Raises
    // vcl::Exception for markup that is not well formed, a failing output file or a
    // missing engine.
    int Speak(const QString& Text, int Flags = SVSFDefault);
    // Speaks, always asynchronously and on the audio device, the markup that `preparar` gives
    // (speech::HablaPreparada): it runs on the engine's worker before the first word, so the
    // caller never waits for a long text. When it refuses the text, nothing is spoken and the
    // stream ends with Rehusada instead of EndStream. Raises as Speak does for a missing
    // engine or voice, and when an output stream is set.
    int SpeakPreparado(speech::PrepararHabla preparar, int Flags = SVSFlagsAsync);
    void Pause();
    void Resume();
    // Type "Sentence": moves the running speech NumItems sentences forward (> 0) or back
    // (< 0) and returns how many were skipped. Skipping past the last sentence ends the
    // stream.
    int Skip(const QString& Type, int NumItems);

    SpObjectTokens GetVoices(const QString& RequiredAttributes = QString(),
                             const QString& OptionalAttributes = QString()) const;
    SpObjectToken Voice() const { return voz_; }
    void SetVoice(const SpObjectToken& Voice);

    int EventInterests() const { return intereses_; }
    void SetEventInterests(int EventInterests) { intereses_ = EventInterests; }

    // Null: the audio device. A stream: speech is written to it without real-time pacing
    // and raises no events.
    SpFileStream* AudioOutputStream() const { return flujo_; }
    void SetAudioOutputStream(SpFileStream* AudioOutputStream) { flujo_ = AudioOutputStream; }

    // True when the voice's output is really heard (a sound server), false on the null
    // sink; audio::MensajeSinSalidaAudio() says why.
    bool SalidaAudible() const;
    // True while speech is queued or playing, or events are waiting to be delivered.
    bool Ocupada() const;

signals:
    void EndStream(int StreamNumber, const QVariant& StreamPosition);
    void Word(int StreamNumber, const QVariant& StreamPosition, int CharacterPosition, int Length);
    void AudioLevel(int StreamNumber, const QVariant& StreamPosition, int AudioLevel);
    // Speech goes on unheard because no sound output could be opened (the sound server is
    // missing or went away); raised once for each such outage, while the speech runs on.
    void SinSonido();
    // A text given to SpeakPreparado was refused by its preparation; its stream is over.
    void Rehusada(int StreamNumber);

private:
    // Raises when the engine did not start or no voice is installed.
    void ComprobarMotor() const;
    int Encolar(std::shared_ptr<speech::LecturaHablada> lectura, int Flags);
    void Despachar();
    void Purgar();
    void Emitir(const speech::EventoVoz& evento);
    bool AvisarSinSonido();
    // A word event on white space (a symbol's later words are reported there).
    bool EnBlanco(const speech::EventoVoz& e) const;

    std::shared_ptr<speech::CanalVoz> canal_;
    QTimer despachador_;
    std::deque<speech::EventoVoz> pendientes_;
    SpObjectToken voz_;
    int intereses_ = SVEAllEvents & ~SVEAudioLevel;
    SpFileStream* flujo_ = nullptr;
    int ultimaCorriente_ = 0;
    uint64_t trabajoPalabra_ = 0;   // take and spoken-text position of the last word event
    int posicionPalabra_ = 0;
    int inicioPalabra_ = -1;        // where that word starts in the string given to Speak
    // The spoken text of each stream whose end is not yet reported.
    std::map<int, std::shared_ptr<speech::LecturaHablada>> textos_;
    uint64_t avisosSinSonido_ = 0;  // outages already reported
};

}  // namespace platform
