/*
 * Maps a speech API format type to a PCM rate and bit depth; for example, type 22 gives indice 9,
 * which means frecuencias[4], 22,050 Hz, at 16 bits.
 */
#include "platform/speech/FormatoAudio.h"

namespace platform::speech {

bool FormatoDeTipo(int tipo, FormatoPcm& formato) {
    static constexpr int frecuencias[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    if (tipo == SAFTDefault) tipo = SAFT22kHz16BitMono;
    // Only even types from 4 to 38 pass; 39, 3 and odd types give false.
    if (tipo < 4 || tipo > 38 || tipo % 2 != 0) return false;
    const int indice = (tipo - 4) / 2;  // 0..17: even 8-bit, odd 16-bit
    formato.frecuencia = frecuencias[indice / 2];
    formato.bits = indice % 2 == 0 ? 8 : 16;
    return true;
}

}  // namespace platform::speech
