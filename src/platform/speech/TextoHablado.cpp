#include "platform/speech/TextoHablado.h"

#include <algorithm>

namespace platform::speech {

namespace {

char32_t CodigoEn(const QString& s, int i) {
    const QChar c = s.at(i);
    if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate())
        return QChar::surrogateToUcs4(c, s.at(i + 1));
    return c.unicode();
}

bool EsEspacio(char32_t c) {
    return QChar::isSpace(c);
}

bool EsDeLetra(char32_t c) {
    return QChar::isLetterOrNumber(c) || QChar::isMark(c);
}

bool EsApostrofo(char32_t c) {
    return c == u'\'' || c == u'\u2019';
}

// What a unit belongs to: 0 space, 1 word, 2 other symbols. Low surrogates take the
// class of their pair; an apostrophe between letters belongs to the word.
int Clase(const QString& s, int i) {
    if (s.at(i).isLowSurrogate() && i > 0 && s.at(i - 1).isHighSurrogate()) return Clase(s, i - 1);
    const char32_t c = CodigoEn(s, i);
    if (EsEspacio(c)) return 0;
    if (EsDeLetra(c)) return 1;
    if (EsApostrofo(c) && i > 0 && i + 1 < s.size() && EsDeLetra(CodigoEn(s, i - 1)) &&
        EsDeLetra(CodigoEn(s, i + 1)))
        return 1;
    return 2;
}

bool FinDeOracion(QChar c) {
    return c == u'.' || c == u'!' || c == u'?' || c == u'\u2026' || c == u'\u3002';
}

bool Cierre(QChar c) {
    return c == u'"' || c == u'\'' || c == u')' || c == u']' || c == u'\u00bb' ||
           c == u'\u201d' || c == u'\u2019';
}

}  // namespace

void TextoHablado::PalabraEn(int i, int& inicioFuente, int& largoFuente) const {
    const int n = static_cast<int>(texto.size());
    if (n == 0) {
        inicioFuente = 0;
        largoFuente = 0;
        return;
    }
    i = std::clamp(i, 0, n - 1);
    int j = i;
    while (j < n && Clase(texto, j) == 0) ++j;
    if (j == n) {  // only white space left: go back to the word before it
        j = i;
        while (j > 0 && Clase(texto, j) == 0) --j;
    }
    const int clase = Clase(texto, j);
    int a = j;
    while (a > 0 && Clase(texto, a - 1) == clase) --a;
    int b = j + 1;
    while (b < n && Clase(texto, b) == clase) ++b;
    inicioFuente = origen[a];
    largoFuente = origenFin[b - 1] - origen[a];
}

bool TextoHablado::EsBlanco(int i) const {
    return i >= 0 && i < texto.size() && Clase(texto, i) == 0;
}

std::vector<int> TextoHablado::InicioOraciones() const {
    std::vector<int> inicios;
    const int n = static_cast<int>(texto.size());
    int i = 0;
    while (i < n && texto.at(i).isSpace()) ++i;
    if (i < n) inicios.push_back(i);
    while (i < n) {
        bool fin = false;
        int j = i;
        if (FinDeOracion(texto.at(i))) {
            j = i + 1;
            while (j < n && (FinDeOracion(texto.at(j)) || Cierre(texto.at(j)))) ++j;
            fin = j < n && texto.at(j).isSpace();
        } else if (texto.at(i) == u'\n') {
            // An empty line ends a paragraph, and so a sentence.
            j = i + 1;
            int saltos = 1;
            while (j < n && texto.at(j).isSpace()) {
                if (texto.at(j) == u'\n') ++saltos;
                ++j;
            }
            fin = saltos >= 2;
            if (!fin) j = i + 1;
        }
        if (!fin) {
            ++i;
            continue;
        }
        while (j < n && texto.at(j).isSpace()) ++j;
        if (j < n) inicios.push_back(j);
        i = j;
    }
    return inicios;
}

}  // namespace platform::speech
