#pragma once
// A WAV file the voice can speak into (the speech API's SpFileStream). Set Format.Type,
// Open the file, hand the stream to SpVoice::SetAudioOutputStream, Speak, then Close.
// The file is written under a temporary name beside the target and replaces it only when
// Close completes it; a failure raises vcl::Exception and leaves an existing file alone. A
// file that cannot be written raises platform::EErrorArchivo, with the system's error number.
#include "platform/speech/FormatoAudio.h"

#include <QString>
#include <memory>

namespace platform {

namespace speech { class EscritorWav; }

// ISpeechAudioFormat: Type is a SpeechAudioFormatType (4..38 even: the 18 mono PCM
// formats; -1: the engine's default, 22,050 Hz 16-bit).
struct SpAudioFormat {
    int Type = speech::SAFT22kHz16BitMono;
};

// SpeechStreamFileMode.
enum SpeechStreamFileMode { SSFMOpenForRead = 0, SSFMOpenReadWrite = 1, SSFMCreate = 2, SSFMCreateForWrite = 3 };

class SpFileStream {
public:
    SpFileStream();
    ~SpFileStream();   // an open stream that was not closed is thrown away
    SpFileStream(const SpFileStream&) = delete;
    SpFileStream& operator=(const SpFileStream&) = delete;

    SpAudioFormat Format;

    // Creates the file for writing (FileMode 2 or 3; reading is not offered). Raises
    // vcl::Exception for an unsupported Format.Type or a file that cannot be created.
    // DoEvents is accepted; the engine stores no events in WAV files.
    void Open(const QString& FileName, int FileMode = SSFMCreateForWrite, bool DoEvents = false);
    // Completes the file and gives it its name. Raises vcl::Exception when it cannot be
    // saved (the existing file is then kept) unless the failure was already reported by
    // SpVoice::Speak; closing a stream that is not open does nothing.
    void Close();
    bool IsOpen() const { return static_cast<bool>(escritor_); }

    // Internal: where the voice writes the audio.
    std::shared_ptr<speech::EscritorWav> Escritor() const { return escritor_; }
    // Internal: a speech into this stream failed and the voice reported it; Close then
    // throws the file away without raising again.
    void MarcarFalloInformado(const QString& motivo);

private:
    std::shared_ptr<speech::EscritorWav> escritor_;
    bool falloInformado_ = false;
};

}  // namespace platform
