/*
 * Works on the spoken text of one Speak call. It classes UTF-16 units as space, word or symbol,
 * maps spoken positions back to the caller's string through the sorted procedencias, and finds
 * sentence starts. PalabraEn combines the classes and the mapping to give the source range of the
 * word around a spoken position. BuscadorOraciones keeps its place between calls, so a growing
 * text is scanned only once.
 */
#include "platform/speech/TextoHablado.h"

#include <algorithm>

namespace platform::speech {

namespace {

// A valid surrogate pair gives its full code point; a lone surrogate is returned as its own unit.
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
    // This makes "don't" one word, while a leading apostrophe as in "'tis" stays a symbol, since
    // there is no letter before it.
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

namespace {

const Procedencia& ProcedenciaDe(const std::vector<Procedencia>& p, int i) {
    auto it = std::upper_bound(p.begin(), p.end(), i, [](int x, const Procedencia& q) { return x < q.texto; });
    // upper_bound finds the first piece starting after i, and the piece before it holds i; the
    // first piece starts at 0, so a valid i never falls before it.
    return *(it == p.begin() ? it : it - 1);
}

}  // namespace

int TextoHablado::Origen(int i) const {
    if (procedencias.empty()) return i;
    const Procedencia& p = ProcedenciaDe(procedencias, i);
    // For a copied piece {texto 5, fuente 12, largoFuente 0}, unit 7 comes from 14; for a
    // reference {5, 12, 6}, units 5 and 6 both start at 12 and OrigenFin gives 18.
    return p.largoFuente > 0 ? p.fuente : p.fuente + (i - p.texto);
}

int TextoHablado::OrigenFin(int i) const {
    if (procedencias.empty()) return i + 1;
    const Procedencia& p = ProcedenciaDe(procedencias, i);
    return p.largoFuente > 0 ? p.fuente + p.largoFuente : p.fuente + (i - p.texto) + 1;
}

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
    inicioFuente = Origen(a);
    // Taking OrigenFin of the last unit counts the whole of a character reference that ends the
    // word.
    largoFuente = OrigenFin(b - 1) - inicioFuente;
}

void BuscadorOraciones::Avanzar(const QString& texto, std::vector<int>& inicios) {
    const int n = static_cast<int>(texto.size());
    for (; i_ < n; ++i_) {
        const QChar c = texto.at(i_);
        if (c.isSpace()) {
            // Full stops followed by white space end a sentence; so does an empty line.
            if (enFin_) finPendiente_ = true;
            enFin_ = false;
            if (c == u'\n') ++saltos_;
            continue;
        }
        // In "Pi is 3.5. Yes" sentences start at 0 and 11; the '.' in 3.5 is followed by a digit,
        // so enFin_ is cleared and no break happens.
        if (primera_ || finPendiente_ || saltos_ >= 2) inicios.push_back(i_);
        primera_ = finPendiente_ = false;
        saltos_ = 0;
        if (FinDeOracion(c)) {
            enFin_ = true;
        } else if (!(enFin_ && Cierre(c))) {
            enFin_ = false;
        }
    }
}

// Positions outside the spoken text are not blank.
bool TextoHablado::EsBlanco(int i) const {
    return i >= 0 && i < texto.size() && Clase(texto, i) == 0;
}

// A fresh finder scans the whole text, so this result does not depend on any earlier Avanzar call.
std::vector<int> TextoHablado::InicioOraciones() const {
    std::vector<int> inicios;
    BuscadorOraciones b;
    b.Avanzar(texto, inicios);
    return inicios;
}

}  // namespace platform::speech
