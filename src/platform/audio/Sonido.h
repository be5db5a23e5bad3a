#pragma once
// Plain sound playback: a WAV file played synchronously at the wave volume of our own
// player (the stand-in for the wave-out volume), and the system's default sound.
#include <QString>

namespace platform::audio {

// Volume of ReproducirWav in percent, 0..100 (values outside are clamped); 100 at start.
void FijarVolumenOnda(int porcentaje);
// The same in wave-out units: left and right channel 0..65535 (their mean is used, whole).
void FijarVolumenOndaCanales(int izquierdo, int derecho);
// The volume in percent, to the nearest whole one.
int VolumenOnda();

// Plays a PCM WAV file and returns when it has ended; false when the file cannot be read.
// Without a sound server it is "played" silently: the call still takes the sound's length
// (divided by PARLOMIR_AUDIO_SPEED).
bool ReproducirWav(const QString& archivo);

// The system's default sound (asynchronous); a stand-in for the message-box sound.
void PitidoSistema();

}  // namespace platform::audio
