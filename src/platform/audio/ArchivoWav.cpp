/*
 * Reads and writes RIFF WAVE sound files. CabeceraWav builds the 44-byte header of a plain PCM
 * file for a given data size. LeerFormatoWav reads only the format and the data size.
 * LeerSonidoWav also reads every sample and converts it to signed 16-bit. Both readers rely on
 * LeerCabecera, which walks the chunks up to "data" and leaves the file on the first sample, so
 * the samples are read from where it stops. Failures return false and, when an error pointer is
 * given, a message.
 */
#include "platform/audio/ArchivoWav.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>

namespace platform::audio {

namespace {

// WAV stores its integers little-endian, so both helpers append the bytes in that order whatever
// the host uses.
void Anadir32(QByteArray& b, uint32_t v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
void Anadir16(QByteArray& b, uint16_t v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}

// The message is written only when the caller passed a pointer. Returning false lets every failure
// end in a single return statement.
bool Fallar(QString* error, const QString& texto) {
    if (error) *error = texto;
    return false;
}

// Walks the chunks up to "data"; leaves the file positioned at the first sample.
bool LeerCabecera(QFile& f, FormatoWav& formato, QString* error) {
    // The first 12 bytes must be "RIFF", a size and "WAVE". The size itself is not checked.
    const QByteArray riff = f.read(12);
    if (riff.size() < 12 || !riff.startsWith("RIFF") || riff.mid(8, 4) != "WAVE")
        return Fallar(error, QStringLiteral("%1 is not a WAV file.").arg(f.fileName()));
    bool hayFormato = false;
    for (;;) {
        const QByteArray trozo = f.read(8);
        if (trozo.size() < 8)
            return Fallar(error, QStringLiteral("%1 has no sound data.").arg(f.fileName()));
        // Each chunk header is a 4-byte id followed by a 32-bit length.
        const uint32_t largo = qFromLittleEndian<uint32_t>(trozo.constData() + 4);
        const QByteArray nombre = trozo.left(4);
        if (nombre == "fmt ") {
            // Chunks of odd length carry one pad byte, which is read along with the chunk: a
            // length of 17 reads 18 bytes.
            const QByteArray fmt = f.read(largo + (largo & 1));
            if (fmt.size() < 16)
                return Fallar(error, QStringLiteral("%1 has a damaged header.").arg(f.fileName()));
            const char* p = fmt.constData();
            formato.etiqueta = qFromLittleEndian<uint16_t>(p);
            formato.canales = qFromLittleEndian<uint16_t>(p + 2);
            // The fields are read at their offsets: tag at 0, channels at 2, rate at 4 and bits at
            // 14. Byte rate and block align, in between, are not used.
            formato.frecuencia = static_cast<int>(qFromLittleEndian<uint32_t>(p + 4));
            formato.bits = qFromLittleEndian<uint16_t>(p + 14);
            // The sub-format is only read when the chunk is at least 26 bytes long; a shorter
            // extensible chunk keeps tag 0xFFFE.
            if (formato.etiqueta == 0xFFFE && fmt.size() >= 26)
                formato.etiqueta = qFromLittleEndian<uint16_t>(p + 24);  // extensible: sub-format
            hayFormato = true;
        } else if (nombre == "data") {
            // A "data" chunk that comes before any "fmt " chunk is rejected.
            if (!hayFormato)
                return Fallar(error, QStringLiteral("%1 has a damaged header.").arg(f.fileName()));
            // The size is capped at the bytes left in the file. If a file claims 1000 bytes but
            // only 600 remain, 600 are read.
            formato.bytesDatos = std::min<int64_t>(largo, f.size() - f.pos());
            return true;
        } else if (!f.seek(f.pos() + largo + (largo & 1))) {
            return Fallar(error, QStringLiteral("%1 has a damaged header.").arg(f.fileName()));
        }
    }
}

// Accepts integer PCM (tag 1) at 8, 16, 24 or 32 bits, and float (tag 3) at 32 bits only. Zero
// channels or a zero rate are rejected.
bool FormatoAdmitido(const FormatoWav& f) {
    if (f.canales < 1 || f.frecuencia < 1) return false;
    if (f.etiqueta == 1) return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
    return f.etiqueta == 3 && f.bits == 32;
}

// 8-bit samples are unsigned around 128: 255 gives 127 << 8 = 32512. For 24-bit samples, the top
// two of the three bytes are read. 32-bit integers keep their high 16 bits. Floats are scaled by
// 32768 and clamped, so 1.0 gives 32767.
int16_t Muestra16(const char* p, const FormatoWav& f) {
    if (f.etiqueta == 3) {
        const float x = qFromLittleEndian<float>(p);
        return static_cast<int16_t>(std::clamp(x * 32768.0f, -32768.0f, 32767.0f));
    }
    switch (f.bits) {
    case 8: return static_cast<int16_t>((static_cast<uint8_t>(*p) - 128) << 8);
    case 16: return qFromLittleEndian<int16_t>(p);
    case 24: return static_cast<int16_t>(qFromLittleEndian<int16_t>(p + 1));
    default: return static_cast<int16_t>(qFromLittleEndian<int32_t>(p) >> 16);
    }
}

}  // namespace

QByteArray CabeceraWav(int frecuencia, int canales, int bits, uint32_t bytesDatos) {
    // Bytes per frame: 2 channels at 16 bits gives 4. At 22050 Hz the byte rate written below is
    // then 88200.
    const int bloque = canales * bits / 8;
    QByteArray b;
    b.reserve(44);
    b.append("RIFF");
    Anadir32(b, 36 + bytesDatos + (bytesDatos & 1));  // the pad byte of odd data counts
    b.append("WAVEfmt ");
    Anadir32(b, 16);
    Anadir16(b, 1);
    Anadir16(b, static_cast<uint16_t>(canales));
    Anadir32(b, static_cast<uint32_t>(frecuencia));
    Anadir32(b, static_cast<uint32_t>(frecuencia * bloque));
    Anadir16(b, static_cast<uint16_t>(bloque));
    Anadir16(b, static_cast<uint16_t>(bits));
    b.append("data");
    Anadir32(b, bytesDatos);
    return b;
}

bool LeerFormatoWav(const QString& archivo, FormatoWav& formato, QString* error) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return Fallar(error, QStringLiteral("%1 cannot be read: %2").arg(archivo, f.errorString()));
    return LeerCabecera(f, formato, error);
}

bool LeerSonidoWav(const QString& archivo, SonidoWav& sonido, QString* error) {
    QFile f(archivo);
    if (!f.open(QIODevice::ReadOnly))
        return Fallar(error, QStringLiteral("%1 cannot be read: %2").arg(archivo, f.errorString()));
    if (!LeerCabecera(f, sonido.formato, error)) return false;
    if (!FormatoAdmitido(sonido.formato))
        return Fallar(error, QStringLiteral("%1 is not in a PCM format that can be played.").arg(archivo));
    // Reading continues from the position where LeerCabecera stopped.
    const QByteArray datos = f.read(sonido.formato.bytesDatos);
    const int ancho = sonido.formato.bits / 8;
    // The count covers every channel's samples, interleaved. A trailing partial sample is dropped:
    // 7 bytes at 16 bits give 3 samples.
    const size_t cantidad = static_cast<size_t>(datos.size() / ancho);
    sonido.muestras.resize(cantidad);
    for (size_t i = 0; i < cantidad; ++i)
        sonido.muestras[i] = Muestra16(datos.constData() + i * ancho, sonido.formato);
    return true;
}

}  // namespace platform::audio
