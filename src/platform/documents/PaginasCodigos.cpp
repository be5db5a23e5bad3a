#include "platform/documents/PaginasCodigos.h"

#include <QByteArray>

namespace platform {

int PaginaDeJuegoCaracteres(int juego) {
    switch (juego) {
        case 0: return 1252;    // ANSI
        case 2: return 1252;    // symbol fonts: their bytes are shown as they come
        case 77: return 10000;  // Mac Roman
        case 128: return 932;   // Shift JIS
        case 129: return 949;   // Hangul
        case 130: return 1361;  // Johab
        case 134: return 936;   // GB 2312
        case 136: return 950;   // Big5
        case 161: return 1253;  // Greek
        case 162: return 1254;  // Turkish
        case 163: return 1258;  // Vietnamese
        case 177: return 1255;  // Hebrew
        case 178: return 1256;  // Arabic
        case 186: return 1257;  // Baltic
        case 204: return 1251;  // Cyrillic
        case 222: return 874;   // Thai
        case 238: return 1250;  // Eastern European
        case 254: return 437;   // PC 437
        case 255: return 850;   // OEM
        default: return 0;
    }
}

namespace {

QStringDecoder CrearDecodificador(int pagina) {
    if (pagina == 65001) return QStringDecoder(QStringDecoder::Utf8);
    if (pagina == 1200) return QStringDecoder(QStringDecoder::Utf16LE);
    if (pagina == 1201) return QStringDecoder(QStringDecoder::Utf16BE);
    QByteArray nombres[4];
    switch (pagina) {
        case 10000: nombres[0] = "macintosh"; break;
        case 936: nombres[0] = "GBK"; break;
        case 950: nombres[0] = "Big5"; break;
        case 1361: nombres[0] = "johab"; break;
        default: break;
    }
    const QByteArray numero = QByteArray::number(pagina);
    nombres[1] = "windows-" + numero;
    nombres[2] = "cp" + numero;
    nombres[3] = "IBM" + numero;
    for (const QByteArray& nombre : nombres) {
        if (nombre.isEmpty()) continue;
        QStringDecoder decodificador(nombre.constData(), QStringDecoder::Flag::Stateless);
        if (decodificador.isValid()) return decodificador;
    }
    return QStringDecoder("windows-1252", QStringDecoder::Flag::Stateless);
}

}  // namespace

QStringDecoder& DecodificadoresPaginas::Decodificador(int pagina) {
    // A document names only a few code pages; more than a handful is a hostile file, and
    // those pages read as Windows-1252 rather than growing the cache.
    constexpr std::size_t kMaximoDecodificadores = 16;
    auto it = decodificadores_.find(pagina);
    if (it == decodificadores_.end() && decodificadores_.size() >= kMaximoDecodificadores && pagina != 1252)
        return Decodificador(1252);
    if (it == decodificadores_.end()) it = decodificadores_.emplace(pagina, CrearDecodificador(pagina)).first;
    return it->second;
}

QString DecodificadoresPaginas::Decodificar(int pagina, QByteArrayView bytes) {
    QStringDecoder& decodificador = Decodificador(pagina);
    decodificador.resetState();
    QString texto = decodificador.decode(bytes);
    decodificador.resetState();
    return texto;
}

}  // namespace platform
