/*
 * Chooses the speech output from the environment: either the reconnecting PulseAudio output or the
 * null sink when PARLOMIR_AUDIO says null. It also tells the user whether a sound server answers.
 */
#include "platform/audio/SalidaAudio.h"

#include "platform/audio/ConexionPulse.h"
#include "platform/audio/SalidaNula.h"
#include "platform/audio/SalidaPulse.h"
#include "platform/audio/SalidaReconectable.h"

#include <QByteArray>
#include <QtGlobal>

namespace platform::audio {

namespace {

bool NulaForzada() {
    // Spaces and case are ignored, so " NULL " also forces the null sink.
    return qgetenv("PARLOMIR_AUDIO").trimmed().toLower() == "null";
}

double VelocidadNula() {
    bool bien = false;
    const double velocidad = qEnvironmentVariable("PARLOMIR_AUDIO_SPEED").toDouble(&bien);
    // Text that is not a number, or a negative number, falls back to real time (1.0); 0 passes
    // through and means unlimited.
    return bien && velocidad >= 0 ? velocidad : 1.0;
}

}  // namespace

std::unique_ptr<SalidaAudio> CrearSalidaAudio() {
    if (NulaForzada()) return std::make_unique<SalidaNula>(VelocidadNula());
    return std::make_unique<SalidaReconectable>(
        []() -> std::unique_ptr<SalidaAudio> { return SalidaPulse::Crear(); }, VelocidadNula());
}

bool HaySalidaAudio() {
    return !NulaForzada() && ServidorPulseResponde();
}

QString MensajeSinSalidaAudio() {
    if (NulaForzada())
        return QStringLiteral("Audio output is switched off (PARLOMIR_AUDIO=null): speech is "
                              "not heard, but the spoken words are still followed.");
    QString motivo;
    // Opens a whole output only to learn why it fails; when it succeeds, the output is dropped at
    // once and the message is empty.
    if (SalidaPulse::Crear(&motivo)) return {};
    return QStringLiteral("No audio output: no PulseAudio or PipeWire sound server answered "
                          "(%1). Speech is not heard until the sound server is started; it "
                          "is found again without restarting the program.")
        .arg(motivo);
}

}  // namespace platform::audio
