#pragma once
// The speech API's audio format types (SpeechAudioFormatType) that files can be written
// in: the 18 mono PCM types 4..38 (even numbers), 8 or 16 bits at 8 to 48 kHz, and -1,
// the engine's default format (22,050 Hz, 16 bits).
namespace platform::speech {

struct FormatoPcm {
    int frecuencia = 0;
    int bits = 0;
};

inline constexpr int SAFTDefault = -1;
inline constexpr int SAFT22kHz16BitMono = 22;

// False for types that are not mono PCM (stereo, compressed, out of range).
bool FormatoDeTipo(int tipo, FormatoPcm& formato);

}  // namespace platform::speech
