/*
 * Writes spoken audio to a WAV file through an EscritorWav that Open creates and shares with the
 * voice. Close takes the writer out before finishing it, so the stream is closed even when Close
 * throws. Destroying a stream that is still open discards the file. falloInformado_ keeps Close
 * from raising a failure the voice has already reported.
 */
#include "platform/speech/SpFileStream.h"

#include "platform/speech/EscritorWav.h"
#include "platform/vcl/Excepciones.h"

namespace platform {

SpFileStream::SpFileStream() = default;

SpFileStream::~SpFileStream() {
    if (escritor_) escritor_->Descartar();
}

void SpFileStream::Open(const QString& FileName, int FileMode, bool) {
    if (escritor_) throw vcl::EFileError(QStringLiteral("The sound file stream is already open."));
    if (FileMode != SSFMCreate && FileMode != SSFMCreateForWrite)
        throw vcl::EFileError(QStringLiteral("Sound files can only be created for writing."));
    speech::FormatoPcm formato;
    if (!speech::FormatoDeTipo(Format.Type, formato))
        throw vcl::Exception(
            QStringLiteral("The audio format %1 is not supported; choose a mono PCM format.")
                .arg(Format.Type));
    auto escritor = std::make_shared<speech::EscritorWav>(FileName, formato);
    if (!escritor->Abrir()) throw escritor->Excepcion();
    escritor_ = std::move(escritor);
    falloInformado_ = false;
}

void SpFileStream::MarcarFalloInformado(const QString& motivo) {
    falloInformado_ = true;
    if (escritor_) escritor_->Fallar(motivo);
}

void SpFileStream::Close() {
    if (!escritor_) return;
    const std::shared_ptr<speech::EscritorWav> escritor = std::move(escritor_);
    escritor_.reset();
    // A failure the voice already reported makes Close return quietly; any other failure raises
    // the writer's exception.
    if (escritor->Terminar() || falloInformado_) return;
    throw escritor->Excepcion();
}

}  // namespace platform
