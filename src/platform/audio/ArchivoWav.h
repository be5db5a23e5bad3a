#pragma once
// RIFF WAV files: the 44-byte PCM header the program writes, and reading a PCM file
// (8/16/24/32-bit integer or 32-bit float, any channel count) back into 16-bit samples.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace platform::audio {

struct FormatoWav {
    int frecuencia = 0;
    int canales = 0;
    int bits = 0;
    int etiqueta = 0;           // 1 = integer PCM, 3 = IEEE float
    int64_t bytesDatos = 0;     // size of the data chunk
};

// The 44-byte header of an integer-PCM file with bytesDatos bytes of samples.
QByteArray CabeceraWav(int frecuencia, int canales, int bits, uint32_t bytesDatos);

struct SonidoWav {
    FormatoWav formato;
    std::vector<int16_t> muestras;  // interleaved, 16-bit
};

// Reads only the header; false when the file is not a PCM WAV file (error says why).
bool LeerFormatoWav(const QString& archivo, FormatoWav& formato, QString* error = nullptr);
// Reads a whole PCM WAV file; false when it cannot be read or is not PCM.
bool LeerSonidoWav(const QString& archivo, SonidoWav& sonido, QString* error = nullptr);

}  // namespace platform::audio
