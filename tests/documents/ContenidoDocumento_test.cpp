// Telling what a file named as a word-processor document holds, from its bytes.
#include "platform/documents/ContenidoDocumento.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using platform::tContenido;

namespace {

// Writes the FF FE mark and then each UTF-16 code unit, low byte first: "A" (0x41) gives FF FE 41
// 00.
QByteArray Utf16le(const QString& texto) {
    QByteArray bytes("\xFF\xFE");
    for (QChar c : texto) bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
}

// A fixed seed gives the same bytes on every run. Random bytes are appended after inicio until the
// size reaches n; an inicio longer than n is returned whole.
QByteArray Azar(quint32 semilla, qsizetype n, const QByteArray& inicio = QByteArray()) {
    QRandomGenerator generador(semilla);
    QByteArray bytes = inicio;
    while (bytes.size() < n) bytes.append(char(generador.bounded(256)));
    return bytes;
}

}  // namespace

// Each case pairs some bytes with the content expected for them; its label is printed when the
// case fails.
TEST(ContenidoDocumento, KnownFormatsAndText) {
    // The text has accents, a tab and a form feed. € has no Latin-1 code, so toLatin1 writes '?'
    // in its place, while the other accented letters become single high bytes.
    const QString prosa = QStringLiteral("Canción de año nuevo: ñandú, pingüino.\r\n\tSegunda línea €.\f\r\n");
    const struct {
        QByteArray bytes;
        tContenido esperado;
        const char* que;
    } casos[] = {
        {QByteArray("PK\x03\x04rest", 8), tContenido::Zip, "zip"},
        {QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'), tContenido::Zip, "empty zip"},
        {QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + Azar(1, 600), tContenido::Ole2, "OLE2"},
        {QByteArray("\xFFWPC", 4) + Azar(2, 100), tContenido::OtroProcesador, "WordPerfect"},
        {QByteArray("\xDB\xA5\x2D\x00", 4) + Azar(3, 100), tContenido::OtroProcesador, "Word 2"},
        {"{\\rtf1\\ansi hola}", tContenido::Rtf, "RTF"},
        {"\xEF\xBB\xBF \r\n{\\rtf1 hola}", tContenido::Rtf, "RTF after a mark and blanks"},
        {prosa.toUtf8(), tContenido::Texto, "UTF-8"},
        {"\xEF\xBB\xBF" + prosa.toUtf8(), tContenido::Texto, "marked UTF-8"},
        {prosa.toLatin1(), tContenido::Texto, "Windows-1252"},
        {Utf16le(prosa), tContenido::Texto, "UTF-16 with its mark"},
        {QByteArray(), tContenido::Texto, "empty"},
        {"Hola\x1b[1m mundo con un escape en un texto largo de verdad, como los hay.", tContenido::Texto, "one escape"},
        {"<!DOCTYPE html><html><body>Hola</body></html>", tContenido::Marcado, "HTML"},
        {"\n  <HTML><body>Hola</body></HTML>", tContenido::Marcado, "HTML in capitals"},
        {"<?xml version=\"1.0\"?><w:wordDocument/>", tContenido::Marcado, "XML"},
        {Utf16le(QStringLiteral("<html><body>Hola</body></html>")), tContenido::Marcado, "UTF-16 HTML"},
        {"<nota>no es marcado</nota>", tContenido::Texto, "text that opens with a bracket"},
        {QByteArray("Hola\0mundo", 10), tContenido::Desconocido, "a NUL byte"},
        {"\x01\x02\x03 texto \x04\x05\x06\x07\x08\x0e\x0f", tContenido::Desconocido, "control characters"},
        {Utf16le(QStringLiteral("abc")) + QByteArray("\0\0", 2), tContenido::Desconocido, "UTF-16 with a NUL"},
        {Azar(4, 4096, "\xFF\xFE"), tContenido::Desconocido, "random bytes after a UTF-16 mark"},
        {Azar(5, 4096, "\xEF\xBB\xBF"), tContenido::Desconocido, "random bytes after a UTF-8 mark"},
    };
    // Every case is checked even after one of them fails.
    for (const auto& c : casos) EXPECT_EQ(platform::ReconocerContenido(c.bytes), c.esperado) << c.que;
}

// Random content of every size is never taken for text or a document, whatever its name.
TEST(ContenidoDocumento, RandomBytesAreUnknown) {
    for (quint32 semilla = 100; semilla < 400; ++semilla) {
        // 300 seeds with sizes of 512 + (seed % 7) × 9000 bytes, from 512 to 54512; seed 100, for
        // example, gives 512 + 2 × 9000 = 18512.
        const qsizetype n = 512 + qsizetype(semilla % 7) * 9000;
        const QByteArray bytes = Azar(semilla, n);
        EXPECT_EQ(platform::ReconocerContenido(bytes), tContenido::Desconocido) << semilla;
    }
}
