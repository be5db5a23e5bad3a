#include "speech/MejoraTexto.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

tCasoMejora CasoMejora(bool correccionMarcada, bool listaExiste, const QString& textoMemo, const QString& textoMejorado) {
    if (!correccionMarcada) return tCasoMejora::Desactivada;
    if (!listaExiste) return tCasoMejora::SinLista;
    if (textoMemo == textoMejorado) return tCasoMejora::SinCambios;
    return tCasoMejora::Mejorar;
}

QString ArchivoListaVoz(const QString& carpetaComun, const QString& idioma) {
    return ArchivoListaAplicacion(carpetaComun, idioma.toUpper());
}

namespace {

constexpr std::array<bool, 256> TablaSeparadores() {
    std::array<bool, 256> t{};
    for (int u = 0; u < 256; ++u)
        t[u] = u == 10 || u == 13 || (u >= 32 && u <= 64) || (u >= 91 && u <= 96) || (u >= 123 && u <= 126) ||
               u == 168 || u == 173 || u == 248;
    return t;
}
constexpr std::array<bool, 256> kSeparadores = TablaSeparadores();

inline bool Separa(QChar c) {
    return c.unicode() < 256 && kSeparadores[c.unicode()];
}

}  // namespace

bool EsSeparador(QChar c) {
    return Separa(c);
}

namespace {

const std::array<char16_t, 0x10000>& TablaMinusculas() {
    static const auto tabla = [] {
        std::array<char16_t, 0x10000> t{};
        for (char32_t u = 0; u < 0x10000; ++u) {
            const bool sustituto = u >= 0xD800 && u <= 0xDFFF;
            t[u] = sustituto ? char16_t(u) : char16_t(QChar::toLower(u));
        }
        return t;
    }();
    return tabla;
}

}  // namespace

QChar MinusculaUnidad(QChar c) {
    return QChar(TablaMinusculas()[c.unicode()]);
}

QString Minusculas(const QString& texto) {
    const auto& tabla = TablaMinusculas();
    QString r(texto.size(), Qt::Uninitialized);
    const char16_t* origen = reinterpret_cast<const char16_t*>(texto.constData());
    char16_t* destino = reinterpret_cast<char16_t*>(r.data());
    for (qsizetype i = 0; i < texto.size(); ++i) destino[i] = tabla[origen[i]];
    return r;
}

tResultadoBusqueda BuscarPalabra(const QString& texto, int Desde, const QString& original, bool mayMin) {
    tResultadoBusqueda r;
    const qsizetype n = original.size();
    if (texto.size() < Desde || n == 0) return r;
    const qsizetype desde = std::max(Desde - 1, 0);
    const qsizetype p =
        mayMin ? texto.indexOf(original, desde) : Minusculas(texto).indexOf(Minusculas(original), desde);
    if (p < 0) return r;
    r.Encontrado = true;
    r.Valida = true;
    r.Posicion = int(p);
    if (p > 0 && !EsSeparador(texto[p - 1])) r.Valida = false;
    if (r.Valida && p + n < texto.size() && !EsSeparador(texto[p + n - 1]) && !EsSeparador(texto[p + n]))
        r.Valida = false;
    return r;
}

QString ReemplazarEn(const QString& S, const QString& Viejo, const QString& Nuevo, int P) {
    const qsizetype p = std::clamp<qsizetype>(P, 0, S.size());
    return S.left(p) + Nuevo + S.mid(std::min<qsizetype>(p + Viejo.size(), S.size()));
}

tSeleccion MoverSeleccion(tSeleccion sel, int p, int n, int nuevo) {
    const int S = sel.Inicio;
    const int L = sel.Longitud;
    const int d = nuevo - n;
    const bool pasaElFinal = L > 0 && p < S + L && p + n > S + L;
    if (p < S && p + n > S) {
        // Covers the start: the selection starts at the new text.
        if (L > 0) sel.Longitud = pasaElFinal ? nuevo : L + (S - p) + d;
        sel.Inicio = p;
    } else if (p < S) {
        sel.Inicio = S + d;
    } else if (p < S + L) {
        sel.Longitud = pasaElFinal ? p + nuevo - S : L + d;
    }
    return sel;
}

// ---------------------------------------------------------------------------------------
// The run.
//
// Replacing entry by entry over one string costs a full copy per replacement and a full
// scan per entry. Instead the text is held as a row of blocks of a few hundred code units.
// Each block keeps its lower-cased copy and a small Bloom filter of the first 1..4
// lower-cased code units at every place where a whole word can begin (the block's first
// place and every place after a separator; the last places read on into the next blocks).
// An entry looks only at the blocks whose filter may hold its first code units; a
// replacement rewrites one block and marks the places around it in the filter (marks of
// text that is gone only cost an extra look; a block that took many is rebuilt). The order
// of searches, the word-bound tests and the place where each search resumes are those of
// BuscarPalabra on the whole text, so the result is the same.
// ---------------------------------------------------------------------------------------
namespace {

constexpr int kPrefijo = 4;

std::uint32_t Mezclar(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x85EBCA6Bu;
    h ^= h >> 13;
    h *= 0xC2B2AE35u;
    h ^= h >> 16;
    return h;
}

// Hashes of the prefixes of length 1..kPrefijo, built one code unit at a time.
struct Prefijo {
    std::uint32_t h = 0x811C9DC5u;
    int k = 0;
    std::uint32_t Anadir(char16_t u) {
        h = (h ^ u) * 0x01000193u;
        ++k;
        return Mezclar(h + std::uint32_t(k));
    }
};

struct Bloque {
    QString Texto;
    QString Minus;  // Minusculas(Texto)
    std::vector<std::uint64_t> Filtro;
    bool Sucio = true;   // Filtro must be rebuilt
    bool Borde = false;  // the places near the end must be marked again
    qsizetype Anadidos = 0;  // places marked since Filtro was last rebuilt
};

class TextoEnBloques {
public:
    TextoEnBloques(const QString& texto, int tamano) : tamano_(std::max(tamano, 1)) {
        // At least 8 bits per code unit keeps false hits of the filter rare.
        bits_ = 64;
        while (bits_ < std::uint32_t(tamano_) * 8) bits_ *= 2;
        const QString minus = Minusculas(texto);
        for (qsizetype i = 0; i < texto.size(); i += tamano_) {
            Bloque b;
            b.Texto = texto.mid(i, tamano_);
            b.Minus = minus.mid(i, tamano_);
            bloques_.push_back(std::move(b));
        }
        Ordenar();
    }

    QString Texto() const {
        QString r;
        qsizetype total = 0;
        for (const Bloque& b : bloques_) total += b.Texto.size();
        r.reserve(total);
        for (const Bloque& b : bloques_) r += b.Texto;
        return r;
    }

    void Aplicar(const tEntradaLista& entrada, tResultadoMejora& res);

private:
    // Up to cuantos code units that follow block i (text or lower-cased copy).
    QString Siguientes(std::size_t i, qsizetype cuantos, bool minus) const {
        QString r;
        for (std::size_t j = i + 1; j < bloques_.size() && r.size() < cuantos; ++j) {
            const QString& t = minus ? bloques_[j].Minus : bloques_[j].Texto;
            r += QStringView(t).left(cuantos - r.size());
        }
        return r;
    }

    bool PuedeContener(const Bloque& b, std::uint32_t clave) const {
        const std::uint32_t a = clave & (bits_ - 1);
        const std::uint32_t c = Mezclar(clave ^ 0x9E3779B9u) & (bits_ - 1);
        return (b.Filtro[a >> 6] >> (a & 63) & 1) && (b.Filtro[c >> 6] >> (c & 63) & 1);
    }

    void Marcar(Bloque& b, std::uint32_t clave) const {
        const std::uint32_t a = clave & (bits_ - 1);
        const std::uint32_t c = Mezclar(clave ^ 0x9E3779B9u) & (bits_ - 1);
        b.Filtro[a >> 6] |= std::uint64_t(1) << (a & 63);
        b.Filtro[c >> 6] |= std::uint64_t(1) << (c & 63);
    }

    // Sets the bits of the places from desde on; the filter is rebuilt from nothing when
    // desde is 0. Bits set for text that has changed since are harmless: the filter only
    // ever answers "maybe" too often.
    void MarcarLugares(std::size_t i, qsizetype desde) {
        Bloque& b = bloques_[i];
        if (desde == 0) b.Filtro.assign(bits_ / 64, 0);
        const QString siguen = Siguientes(i, kPrefijo - 1, true);
        const qsizetype n = b.Texto.size();
        for (qsizetype j = desde; j < n; ++j) {
            if (j > 0 && !Separa(b.Texto[j - 1])) continue;
            Prefijo prefijo;
            for (qsizetype k = j; k < j + kPrefijo; ++k) {
                if (k < n)
                    Marcar(b, prefijo.Anadir(b.Minus[k].unicode()));
                else if (k - n < siguen.size())
                    Marcar(b, prefijo.Anadir(siguen[k - n].unicode()));
                else
                    break;
            }
        }
    }

    // Marks the places that a replacement at q of a text of length r changed in block i,
    // whose current text (followed by at least kPrefijo - 1 code units of the next blocks)
    // is W: the places whose first code units or whose left neighbour changed.
    void MarcarCambio(Bloque& b, const QString& W, const QString* Wm, qsizetype q, qsizetype r, qsizetype largo) const {
        const qsizetype desde = std::max<qsizetype>(q - (kPrefijo - 1), 0);
        const qsizetype hasta = std::min(q + r, largo - 1);
        for (qsizetype j = desde; j <= hasta; ++j) {
            if (j > 0 && !Separa(W[j - 1])) continue;
            Prefijo prefijo;
            for (qsizetype k = j; k < j + kPrefijo && k < W.size(); ++k)
                Marcar(b, prefijo.Anadir(Wm ? (*Wm)[k].unicode() : MinusculaUnidad(W[k]).unicode()));
        }
        b.Anadidos += hasta - desde + 1;
    }

    // Block i changed in a pass. When the change reached its first places, the blocks before
    // it whose last places read into it get those places marked again. A block that has
    // taken many marks since its last rebuild is rebuilt, so that its filter stays sharp.
    // A pass only merges the blocks after the one it works on, so the indexes kept here
    // hold until Ordenar.
    void Cambiado(std::size_t i, bool inicioCambiado) {
        Bloque& b = bloques_[i];
        const qsizetype largo = b.Texto.size();
        if (largo == 0 || largo > 2 * tamano_) reorganizar_ = true;
        if (b.Anadidos > tamano_) {
            b.Sucio = true;
            cambiados_.push_back(i);
        }
        if (!inicioCambiado) return;
        qsizetype leidos = 0;
        for (std::size_t j = i; j-- > 0 && leidos < kPrefijo - 1;) {
            bloques_[j].Borde = true;
            cambiados_.push_back(j);
            leidos += bloques_[j].Texto.size();
        }
    }

    void PonerAlDia(std::size_t i) {
        Bloque& b = bloques_[i];
        if (b.Sucio) {
            MarcarLugares(i, 0);
            b.Anadidos = 0;
        }
        else if (b.Borde)
            MarcarLugares(i, std::max<qsizetype>(b.Texto.size() - (kPrefijo - 1), 0));
        b.Sucio = b.Borde = false;
    }

    // Brings the filters of the changed blocks up to date; when a block became empty or
    // large, first drops the empty ones and splits the large ones.
    void Ordenar() {
        if (!reorganizar_) {
            for (std::size_t i : cambiados_) PonerAlDia(i);
            cambiados_.clear();
            return;
        }
        cambiados_.clear();
        reorganizar_ = false;
        std::vector<Bloque> nuevos;
        nuevos.reserve(bloques_.size());
        for (Bloque& b : bloques_) {
            if (b.Texto.isEmpty()) continue;
            if (b.Texto.size() <= 2 * tamano_) {
                nuevos.push_back(std::move(b));
                continue;
            }
            for (qsizetype i = 0; i < b.Texto.size(); i += tamano_) {
                Bloque parte;
                const qsizetype resto = b.Texto.size() - i;
                const qsizetype largo = resto < 2 * tamano_ ? resto : tamano_;
                parte.Texto = b.Texto.mid(i, largo);
                parte.Minus = b.Minus.mid(i, largo);
                nuevos.push_back(std::move(parte));
                i += largo - tamano_;
            }
        }
        bloques_ = std::move(nuevos);
        for (std::size_t i = 0; i < bloques_.size(); ++i) PonerAlDia(i);
    }

    int tamano_;
    std::uint32_t bits_;
    std::vector<Bloque> bloques_;
    std::vector<std::size_t> cambiados_;
    bool reorganizar_ = true;
};

void TextoEnBloques::Aplicar(const tEntradaLista& entrada, tResultadoMejora& res) {
    const QString& N = entrada.Original;
    const QString& R = entrada.Reemplazo;
    const bool M = entrada.MayMin;
    const qsizetype n = N.size();
    if (n == 0) return;  // an empty text is never found
    const QString Nmin = Minusculas(N);
    const QString Rmin = M ? QString() : Minusculas(R);
    const QString& aguja = M ? N : Nmin;

    Prefijo prefijo;
    std::uint32_t clave = 0;
    for (qsizetype k = 0; k < std::min<qsizetype>(n, kPrefijo); ++k) clave = prefijo.Anadir(Nmin[k].unicode());

    qsizetype desplazamiento = 0;  // text position of the block's first code unit
    qsizetype reanudar = 0;        // text position where the next search begins
    bool hayPrevio = false;        // a code unit stands before the block
    QChar previo;
    bool hayCambios = false;
    for (std::size_t i = 0; i < bloques_.size(); ++i) {
        qsizetype largo = bloques_[i].Texto.size();
        if (largo == 0) continue;
        if (PuedeContener(bloques_[i], clave)) {
            // Work on the block followed by the code units after it: enough for an occurrence
            // that starts in the block, for the code unit that follows it, and for the
            // filter's places near the block's end.
            const qsizetype cola = std::max<qsizetype>(n, kPrefijo - 1);
            QString W = bloques_[i].Texto + Siguientes(i, cola, false);
            QString Wm = M ? QString() : bloques_[i].Minus + Siguientes(i, cola, true);
            // A replacement that deleted the end of the previous block leaves the search
            // one place past its own end, inside this block.
            qsizetype desde = std::max<qsizetype>(reanudar - desplazamiento, 0);
            qsizetype finInsertado = 0;  // end of the text the last replacement inserted
            bool cambiado = false;
            bool inicioCambiado = false;
            for (;;) {
                const qsizetype q = (M ? W : Wm).indexOf(aguja, desde);
                if (q < 0 || q >= largo) break;
                desde = q + 1;
                reanudar = desplazamiento + desde;
                if (q + n <= finInsertado) continue;  // wholly inside the text just inserted
                bool valida = q > 0 ? Separa(W[q - 1]) : (!hayPrevio || Separa(previo));
                if (valida && q + n < W.size()) valida = Separa(W[q + n - 1]) || Separa(W[q + n]);
                if (!valida) continue;
                if (q + n > largo) {
                    // The occurrence runs on into the next blocks: take them into this one.
                    Bloque& b = bloques_[i];
                    b.Texto = W.left(largo);
                    b.Minus = M ? Minusculas(b.Texto) : Wm.left(largo);
                    while (largo < q + n) {
                        const Bloque& siguiente = bloques_[i + 1];
                        b.Texto += siguiente.Texto;
                        b.Minus += siguiente.Minus;
                        // The merged block's places keep their marks.
                        for (std::size_t w = 0; w < b.Filtro.size(); ++w) b.Filtro[w] |= siguiente.Filtro[w];
                        b.Anadidos += siguiente.Anadidos;
                        largo = b.Texto.size();
                        bloques_.erase(bloques_.begin() + std::ptrdiff_t(i + 1));
                    }
                    W = b.Texto + Siguientes(i, cola, false);
                    if (!M) Wm = b.Minus + Siguientes(i, cola, true);
                }
                W.replace(q, n, R);
                if (!M) Wm.replace(q, n, Rmin);
                largo += R.size() - n;
                finInsertado = q + R.size();
                MarcarCambio(bloques_[i], W, M ? nullptr : &Wm, q, R.size(), largo);
                if (q < kPrefijo - 1) inicioCambiado = true;
                res.Seleccion = MoverSeleccion(res.Seleccion, int(desplazamiento + q), int(n), int(R.size()));
                ++res.Reemplazos;
                cambiado = true;
            }
            if (cambiado) {
                Bloque& b = bloques_[i];
                b.Texto = W.left(largo);
                b.Minus = M ? Minusculas(b.Texto) : Wm.left(largo);
                Cambiado(i, inicioCambiado);
                hayCambios = true;
            }
        }
        desplazamiento += largo;
        if (largo > 0) {
            previo = bloques_[i].Texto[largo - 1];
            hayPrevio = true;
        }
    }
    if (hayCambios) Ordenar();
}

}  // namespace

tResultadoMejora MejorarTexto(const QString& texto, int inicioSeleccion, int longitudSeleccion,
                              const QList<tEntradaLista>& entradas, int bloque) {
    tResultadoMejora res;
    res.Seleccion = {inicioSeleccion, longitudSeleccion};
    TextoEnBloques bloques(texto, bloque);
    for (const tEntradaLista& entrada : entradas) bloques.Aplicar(entrada, res);
    res.Texto = res.Reemplazos == 0 ? texto : bloques.Texto();
    return res;
}
