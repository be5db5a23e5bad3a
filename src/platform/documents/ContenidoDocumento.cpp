#include "platform/documents/ContenidoDocumento.h"

#include "platform/text/TextoArchivo.h"

#include <algorithm>

namespace platform {

namespace {

// At most one character in this many may be odd in a text; random bytes give one in eight.
constexpr qsizetype kProporcionRara = 50;

bool Empieza(const QByteArray& bytes, const char* firma, qsizetype n) {
    return bytes.size() >= n && std::equal(firma, firma + n, bytes.constData());
}

// The first bytes without a UTF-8 mark and leading blanks.
QByteArray Inicio(const QByteArray& bytes) {
    QByteArray inicio = bytes.left(512);
    if (inicio.startsWith("\xEF\xBB\xBF")) inicio.remove(0, 3);
    return inicio.trimmed();
}

bool EsMarcado(const QByteArray& inicio) {
    const QByteArray minusculas = inicio.left(16).toLower();
    return minusculas.startsWith("<?xml") || minusculas.startsWith("<!doctype html") || minusculas.startsWith("<html");
}

bool Rara(char32_t c) {
    if (c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f' || c == u'\v') return false;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
        return true;
    default:
        return QChar::isNonCharacter(c);
    }
}

}  // namespace

bool PareceTexto(const QString& texto) {
    qsizetype raras = 0, total = 0;
    const qsizetype n = texto.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = texto[i].unicode();
        if (c == 0) return false;
        if (QChar::isHighSurrogate(c) && i + 1 < n && texto[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(texto[i].unicode(), texto[i + 1].unicode());
            ++i;
        }
        ++total;
        if (Rara(c)) ++raras;
    }
    return raras * kProporcionRara <= total;
}

tContenido ReconocerContenido(const QByteArray& bytes) {
    if (Empieza(bytes, "PK\x03\x04", 4) || Empieza(bytes, "PK\x05\x06", 4)) return tContenido::Zip;
    if (Empieza(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) return tContenido::Ole2;
    // WordPerfect; Word for DOS and Word 1-2 for Windows.
    if (Empieza(bytes, "\xFFWPC", 4) || Empieza(bytes, "\x31\xBE\x00\x00", 4) || Empieza(bytes, "\xDB\xA5\x2D\x00", 4))
        return tContenido::OtroProcesador;
    const QByteArray inicio = Inicio(bytes);
    if (inicio.startsWith("{\\rtf")) return tContenido::Rtf;
    // Only text is looked at further; a UTF-16 text is judged once decoded.
    const bool utf16 = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (!utf16 && bytes.contains('\0')) return tContenido::Desconocido;
    if (!PareceTexto(DecodificarTexto(bytes))) return tContenido::Desconocido;
    return EsMarcado(utf16 ? Inicio(DecodificarTexto(bytes.left(1024)).toUtf8()) : inicio) ? tContenido::Marcado
                                                                                           : tContenido::Texto;
}

}  // namespace platform
