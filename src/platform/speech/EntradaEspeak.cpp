/*
 * Builds espeak-ng's SSML input for a range of a spoken text: markup and XML-escaped UTF-8 text go
 * into one byte string, with a parallel list of spoken-text positions holding -1 for markup. Runs
 * become prosody, say-as and break elements against a base prosody, and PosicionTexto maps an
 * espeak offset back to the text.
 */
#include "platform/speech/EntradaEspeak.h"

#include <algorithm>
#include <cmath>

namespace platform::speech {

namespace {

class Constructor {
public:
    explicit Constructor(EntradaEspeak& e) : e_(e) {}

    void Marca(const char* texto) {
        for (const char* p = texto; *p; ++p) {
            e_.utf8.push_back(*p);
            e_.posicion.push_back(-1);
        }
    }
    void Marca(const std::string& texto) { Marca(texto.c_str()); }

    // One code point of spoken text, escaped for XML.
    void Codigo(char32_t c, int posicion) {
        switch (c) {
        case U'&': Escape("&amp;", posicion); return;
        case U'<': Escape("&lt;", posicion); return;
        case U'>': Escape("&gt;", posicion); return;
        default: break;
        }
        // Control characters other than newline, CR and tab are sent as spaces.
        if (c < 0x20 && c != U'\n' && c != U'\r' && c != U'\t') c = U' ';
        char buf[4];
        int n = 0;
        // UTF-8 in one to four bytes; e.g. U+00E9 gives 0xC3 0xA9.
        if (c < 0x80) {
            buf[n++] = static_cast<char>(c);
        } else if (c < 0x800) {
            buf[n++] = static_cast<char>(0xC0 | (c >> 6));
            buf[n++] = static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            buf[n++] = static_cast<char>(0xE0 | (c >> 12));
            buf[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            buf[n++] = static_cast<char>(0x80 | (c & 0x3F));
        } else {
            buf[n++] = static_cast<char>(0xF0 | (c >> 18));
            buf[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            buf[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            buf[n++] = static_cast<char>(0x80 | (c & 0x3F));
        }
        e_.utf8.append(buf, n);
        e_.posicion.push_back(posicion);
    }

private:
    // Each byte of an entity carries the position of the character it replaces, so an offset
    // inside &amp; maps to that character.
    void Escape(const char* texto, int posicion) {
        for (const char* p = texto; *p; ++p) {
            e_.utf8.push_back(*p);
            e_.posicion.push_back(posicion);
        }
    }

    EntradaEspeak& e_;
};

std::string AtributosProsodia(const Prosodia& p, const Prosodia& base) {
    std::string atributos;
    // Only values that differ from the base are written; rate is a percentage of the base's words
    // per minute, e.g. speed 10 over base 0 gives 525 / 175 = 300%.
    if (p.velocidad != base.velocidad) {
        const double porcentaje =
            100.0 * PalabrasPorMinuto(p.velocidad) / PalabrasPorMinuto(base.velocidad);
        atributos += " rate=\"" + std::to_string(std::lround(porcentaje)) + "%\"";
    }
    if (p.tono != base.tono) atributos += " pitch=\"" + std::to_string(TonoEspeak(p.tono)) + "\"";
    if (p.volumen != base.volumen) atributos += " volume=\"" + std::to_string(p.volumen) + "\"";
    return atributos;
}

}  // namespace

int PalabrasPorMinuto(int velocidad) {
    // Speed -10..10 maps to 175 × 3^(speed/10): 0 gives 175, 10 gives 525, -10 gives 58, which is
    // raised to the floor of 80.
    const double ppm = 175.0 * std::pow(3.0, std::clamp(velocidad, -10, 10) / 10.0);
    return std::max(80, static_cast<int>(std::lround(ppm)));
}

int TonoEspeak(int tono) {
    return 50 + 5 * std::clamp(tono, -10, 10);
}

int EntradaEspeak::PosicionTexto(int posicionEspeak) const {
    const int n = static_cast<int>(posicion.size());
    // Takes the first text position at or after index posicionEspeak - 1, else the nearest one
    // before it, so an offset in markup maps to a neighbouring character; -1 when there is none.
    for (int i = std::max(0, posicionEspeak - 1); i < n; ++i) {
        if (posicion[i] >= 0) return posicion[i];
    }
    for (int i = std::min(n, posicionEspeak) - 1; i >= 0; --i) {
        if (posicion[i] >= 0) return posicion[i];
    }
    return -1;
}

EntradaEspeak ConstruirEntrada(const TextoHablado& texto, int desde, int hasta) {
    if (hasta < 0) hasta = static_cast<int>(texto.texto.size());
    EntradaEspeak e;
    e.utf8.reserve(static_cast<size_t>(std::max(hasta - desde, 0)) * 11 / 10 + 64);
    e.posicion.reserve(static_cast<size_t>(std::max(hasta - desde, 0)) + 64);
    // The runs that reach into [desde, hasta); pauses inside it or at its end.
    const auto primero = std::partition_point(texto.tramos.begin(), texto.tramos.end(),
                                              [desde](const Tramo& t) { return t.fin <= desde; });
    auto ultimo = primero;
    // A pause starting exactly at hasta is kept so that a break at the range's end is spoken; a
    // text run starting there is not.
    while (ultimo != texto.tramos.end() &&
           (ultimo->inicio < hasta || (ultimo->silencioMs > 0 && ultimo->inicio == hasta)))
        ++ultimo;
    bool hayBase = false;
    // The first text run in the range sets the base, so it needs no prosody element; a range of
    // pauses only takes the text's first run.
    for (auto t = primero; t != ultimo; ++t) {
        if (t->silencioMs == 0) {
            e.base = t->prosodia;
            hayBase = true;
            break;
        }
    }
    if (!hayBase && !texto.tramos.empty()) e.base = texto.tramos.front().prosodia;

    Constructor c(e);
    c.Marca("<speak>");
    const QString& s = texto.texto;
    for (auto t = primero; t != ultimo; ++t) {
        if (t->silencioMs > 0) {
            // A pause at the very start of the range is left out, so speech starting at desde does
            // not open with silence.
            if (t->inicio > desde) c.Marca("<break time=\"" + std::to_string(t->silencioMs) + "ms\"/>");
            continue;
        }
        const std::string atributos = AtributosProsodia(t->prosodia, e.base);
        if (!atributos.empty()) c.Marca("<prosody" + atributos + ">");
        if (t->deletrear) c.Marca("<say-as interpret-as=\"characters\">");
        const int fin = std::min(t->fin, hasta);
        for (int i = std::max(t->inicio, desde); i < fin; ++i) {
            const QChar u = s.at(i);
            // A complete surrogate pair is one code point at its high half's position; a lone
            // surrogate, or a pair cut by fin, becomes U+FFFD.
            if (u.isHighSurrogate() && i + 1 < fin && s.at(i + 1).isLowSurrogate()) {
                c.Codigo(QChar::surrogateToUcs4(u, s.at(i + 1)), i);
                ++i;
            } else if (u.isSurrogate()) {
                c.Codigo(0xFFFD, i);
            } else {
                c.Codigo(u.unicode(), i);
            }
        }
        if (t->deletrear) c.Marca("</say-as>");
        if (!atributos.empty()) c.Marca("</prosody>");
    }
    c.Marca("</speak>");
    return e;
}

}  // namespace platform::speech
