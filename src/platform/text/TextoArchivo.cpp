/*
 * Turns file bytes into text and back. DecodificarTexto picks UTF-8 or UTF-16 from a byte-order
 * mark, else tries UTF-8 and falls back to a Windows-1252 table. LeerTexto and LeerLineas read
 * through it, and EscribirTextoUtf16 writes the bytes of CodificarUtf16 through a QSaveFile.
 */
#include "platform/text/TextoArchivo.h"

#include "platform/vcl/Excepciones.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QtEndian>

namespace platform {

namespace {

QString DesdeUtf16(const QByteArray& bytes, int desde, bool bigEndian) {
    QString texto;
    // Each character takes two bytes after the mark, and an odd last byte is dropped, so 7 bytes
    // read from position 2 give 2 characters.
    const int n = (bytes.size() - desde) / 2;
    texto.resize(n);
    for (int i = 0; i < n; ++i) {
        const auto a = static_cast<unsigned char>(bytes[desde + 2 * i]);
        const auto b = static_cast<unsigned char>(bytes[desde + 2 * i + 1]);
        texto[i] = QChar(bigEndian ? char16_t((a << 8) | b) : char16_t((b << 8) | a));
    }
    return texto;
}

QString DesdeWindows1252(const QByteArray& bytes) {
    // 0x80..0x9F differ from Latin-1; undefined positions map to the same code point.
    static const char16_t altos[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString texto;
    texto.resize(bytes.size());
    for (int i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The output holds exactly one character per input byte; byte 0x85, for instance, is
        // looked up at altos[5].
        texto[i] = QChar(c >= 0x80 && c < 0xA0 ? altos[c - 0x80] : char16_t(c));
    }
    return texto;
}

}  // namespace

QString DecodificarTexto(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) return DesdeUtf16(bytes, 2, false);
    if (bytes.startsWith("\xFE\xFF")) return DesdeUtf16(bytes, 2, true);
    // Stateless makes one call cover the whole buffer, so hasError reports any invalid sequence in
    // it; empty input decodes to an empty string with no error.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString texto = utf8.decode(bytes);
    if (!utf8.hasError()) return texto;
    return DesdeWindows1252(bytes);
}

QStringList DividirLineas(const QString& texto) {
    QStringList lineas;
    qsizetype inicio = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texto[i];
        if (c == u'\r' || c == u'\n') {
            lineas.append(texto.mid(inicio, i - inicio));
            // CR LF is a single break: skipping the LF keeps it from closing an extra empty line,
            // so "a\r\nb\n" gives "a" and "b", while "a\n\nb" gives "a", "" and "b".
            if (c == u'\r' && i + 1 < n && texto[i + 1] == u'\n') ++i;
            inicio = i + 1;
        }
    }
    // Only text after the last break becomes a line here, so an empty text gives an empty list.
    if (inicio < n) lineas.append(texto.mid(inicio));
    return lineas;
}

QString LeerTexto(const QString& ruta) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::ReadOnly))
        throw vcl::EFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(ruta, archivo.errorString()));
    return DecodificarTexto(archivo.readAll());
}

QStringList LeerLineas(const QString& ruta) {
    return DividirLineas(LeerTexto(ruta));
}

QByteArray CodificarUtf16(const QString& texto) {
    QByteArray bytes(2 + texto.size() * 2, Qt::Uninitialized);
    bytes[0] = '\xFF';
    bytes[1] = '\xFE';
    // An empty text leaves only the two mark bytes.
    qToLittleEndian<char16_t>(texto.utf16(), texto.size(), bytes.data() + 2);
    return bytes;
}

void EscribirTextoUtf16(const QString& ruta, const QString& texto) {
    const QByteArray bytes = CodificarUtf16(texto);
    QSaveFile archivo(ruta);
    // A short write or a failed commit raises the error too, and only commit replaces the target
    // file.
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size() || !archivo.commit())
        throw vcl::EFileError(QStringLiteral("Cannot create file \"%1\". %2").arg(ruta, archivo.errorString()));
}

}  // namespace platform
