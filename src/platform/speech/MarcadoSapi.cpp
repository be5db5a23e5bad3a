/*
 * Turns speech markup into TextoHablado: the text to speak, procedencias that lead spoken
 * positions back to source ranges, and tramos of prosody or silence. Lector reads in steps: each
 * Leer call goes on from i_ until about `unidades` more spoken units are added. A stack of Ambito
 * entries holds the open elements and the prosody each sets. Errors are thrown as Fallo.
 * ComprobarMarcado catches them as FalloMarcado after a check that builds no output, and
 * LectorMarcado::Leer turns them into vcl::Exception.
 */
#include "platform/speech/MarcadoSapi.h"

#include "platform/vcl/Excepciones.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform::speech {

namespace {

// The name is lowered by LeerMarca; the value has its references already resolved.
struct Atributo {
    QString nombre;
    QString valor;
};

// The bottom entry has an empty tag and carries the base prosody; closing tags need at least two
// entries, so that entry is never popped.
struct Ambito {
    QString etiqueta;      // lower case
    int inicio = 0;        // where its start tag begins
    Prosodia prosodia;     // in force inside the element
    bool deletrear = false;
};

// Markup that is not well formed, found while reading.
struct Fallo {
    QString que;
    int donde;
};

// A number attribute, kept inside the int range before it is converted; the callers clamp
// it to their own range.
std::optional<int> Numero(const std::vector<Atributo>& atributos, const QString& nombre) {
    for (const Atributo& a : atributos) {
        if (a.nombre != nombre) continue;
        bool bien = false;
        const double v = a.valor.trimmed().toDouble(&bien);
        if (!bien || std::isnan(v)) return std::nullopt;
        // The first attribute with the name decides. Fractions are truncated toward zero and huge
        // values are capped, so "7.9" gives 7 and "1e9" gives 1,000,000. A non-number gives no
        // value rather than an error.
        return static_cast<int>(std::clamp(v, -1e6, 1e6));
    }
    return std::nullopt;
}

// Used only by NombraEtiquetaConocida; the reader itself accepts any well-formed tag name.
constexpr const char16_t* EtiquetasConocidas[] = {u"volume", u"rate", u"pitch", u"silence", u"spell", u"context"};

// Characters allowed inside a name; LeerNombre also requires the first one to be a letter or '_'.
bool CaracterDeNombre(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u':' || c == u'.';
}

}  // namespace

QString FalloMarcado::Mensaje() const {
    return QStringLiteral("The text to speak is not well-formed speech markup: %1 (at position %2).")
        .arg(motivo)
        .arg(posicion);
}

class Lector {
public:
    // Without `salida` the markup is only checked.
    Lector(const QString& fuente, bool esMarcado, const Prosodia& base)
        : s_(fuente), d_(reinterpret_cast<const char16_t*>(s_.utf16())), n_(static_cast<int>(s_.size())), esMarcado_(esMarcado) {
        // The base entry gives text outside any element its prosody.
        ambitos_.push_back({QString(), 0, base, false});
    }

    bool Terminado() const { return terminado_; }

    // Without an output it reads to the end of the source. With one, it stops once at least
    // max(unidades, 1) units have been added. A reference adds two units when it needs a surrogate
    // pair, so a step can go past the target. The first call with an output copies the source into
    // fuente.
    void Leer(TextoHablado* salida, int unidades) {
        r_ = salida;
        if (r_ && !preparada_) {
            r_->fuente = s_;
            preparada_ = true;
        }
        // Example: with 100 units already read and unidades 2048, the target is 2,148.
        const qsizetype objetivo = r_ ? r_->texto.size() + std::max(unidades, 1) : 0;
        while (i_ < n_ && (!r_ || r_->texto.size() < objetivo)) {
            const int resto = r_ ? static_cast<int>(objetivo - r_->texto.size()) : n_ - i_;
            // Plain text has no markup, so it is copied in runs as large as the rest of the step
            // allows.
            if (!esMarcado_) {
                const int j = std::min(n_, i_ + resto);
                AnadirTrozo(i_, j);
                i_ = j;
                continue;
            }
            const char16_t c = d_[i_];
            if (c == u'<') {
                LeerMarca();
            } else if (c == u'&') {
                const int inicio = i_;
                const char32_t codigo = LeerEntidad();
                AnadirCodigo(codigo, inicio, i_);
            } else {
                // A run of text up to the next tag or reference.
                const int j = std::min({Proximo(u'<', proximoMenor_), Proximo(u'&', proximoAmpersand_),
                                        static_cast<int>(std::min<qint64>(n_, qint64(i_) + resto))});
                AnadirTrozo(i_, j);
                i_ = j;
            }
        }
        if (i_ >= n_ && !terminado_) {
            // The innermost unclosed element is reported at its start tag.
            if (ambitos_.size() > 1)
                Fallar(QStringLiteral("the tag <%1> is never closed").arg(ambitos_.back().etiqueta),
                       ambitos_.back().inicio);
            terminado_ = true;
        }
    }

private:
    [[noreturn]] void Fallar(const QString& que, int donde) const { throw Fallo{que, donde}; }

    // The next c at or after i_ (n_ when none), remembered until i_ passes it; the searches
    // use Qt's vectorised character search.
    int Proximo(char16_t c, int& recuerdo) const {
        // The cached position is searched again only once i_ has passed it. After a search that
        // found nothing it stays n_, and no later search is made.
        if (recuerdo < i_) {
            const qsizetype j = QStringView(d_, n_).indexOf(QChar(c), i_);
            recuerdo = j < 0 ? n_ : static_cast<int>(j);
        }
        return recuerdo;
    }

    const Ambito& Actual() const { return ambitos_.back(); }

    // The run of the current prosody grows by the units just added, or a new run starts.
    void AnadirAlTramo(int desde) {
        const Ambito& a = Actual();
        const int hasta = static_cast<int>(r_->texto.size());
        if (!r_->tramos.empty()) {
            Tramo& t = r_->tramos.back();
            // Text extends the last run only when that run is not a silence, ends where the new
            // units begin, and has the same prosody and spell state.
            if (t.silencioMs == 0 && t.fin == desde && t.prosodia == a.prosodia && t.deletrear == a.deletrear) {
                t.fin = hasta;
                return;
            }
        }
        r_->tramos.push_back(Tramo{desde, hasta, a.prosodia, a.deletrear, 0});
    }

    // Source [desde, hasta) spoken as it stands.
    void AnadirTrozo(int desde, int hasta) {
        if (!r_ || hasta <= desde) return;
        const int pos = static_cast<int>(r_->texto.size());
        auto& p = r_->procedencias;
        // An entry with largoFuente 0 marks text copied unit for unit. A new entry starts only
        // when the last one is a reference or the source does not continue it. Example: entry {10,
        // 30, 0} with pos 15 continues at source 35, so it covers this text; after a skipped tag
        // the source jumps and a new entry starts.
        if (p.empty() || p.back().largoFuente != 0 || p.back().fuente + (pos - p.back().texto) != desde)
            p.push_back({pos, desde, 0});
        r_->texto.append(QStringView(d_ + desde, hasta - desde));
        AnadirAlTramo(pos);
    }

    // One character read from the reference at source [desde, hasta).
    void AnadirCodigo(char32_t codigo, int desde, int hasta) {
        if (!r_) return;
        const int pos = static_cast<int>(r_->texto.size());
        // One spoken character stands for the whole reference: "&amp;" gives a largoFuente of 5.
        r_->procedencias.push_back({pos, desde, hasta - desde});
        if (QChar::requiresSurrogates(codigo)) {
            r_->texto.append(QChar(QChar::highSurrogate(codigo)));
            r_->texto.append(QChar(QChar::lowSurrogate(codigo)));
        } else {
            r_->texto.append(QChar(static_cast<char16_t>(codigo)));
        }
        AnadirAlTramo(pos);
    }

    // A zero-width run at the current position; its silencioMs keeps AnadirAlTramo from merging
    // text into it.
    void AnadirSilencio(int ms) {
        if (!r_) return;
        Tramo t;
        t.inicio = t.fin = static_cast<int>(r_->texto.size());
        t.prosodia = Actual().prosodia;
        t.silencioMs = ms;
        r_->tramos.push_back(t);
    }

    // At "&": reads an entity or character reference and returns its character.
    char32_t LeerEntidad() {
        const int inicio = i_;
        int fin = -1;
        for (int j = i_ + 1; j < n_ && j - inicio <= 12; ++j) {
            if (d_[j] == u';') {
                fin = j;
                break;
            }
        }
        if (fin < 0) Fallar(QStringLiteral("a lone \"&\""), inicio);
        const QStringView nombre(d_ + inicio + 1, fin - inicio - 1);
        i_ = fin + 1;
        if (nombre == u"amp") return u'&';
        if (nombre == u"lt") return u'<';
        if (nombre == u"gt") return u'>';
        if (nombre == u"quot") return u'"';
        if (nombre == u"apos") return u'\'';
        if (nombre.startsWith(u'#')) {
            bool bien = false;
            const uint codigo = nombre.startsWith(u"#x") || nombre.startsWith(u"#X")
                                    ? nombre.mid(2).toUInt(&bien, 16)
                                    : nombre.mid(1).toUInt(&bien, 10);
            if (bien && codigo > 0 && codigo <= 0x10FFFF && (codigo < 0xD800 || codigo > 0xDFFF))
                return codigo;
        }
        // Fallar is [[noreturn]], so no path leaves this function without a character.
        Fallar(QStringLiteral("the unknown entity \"&%1;\"").arg(nombre), inicio);
    }

    void SaltarEspacios() {
        while (i_ < n_ && QChar(d_[i_]).isSpace()) ++i_;
    }

    // Returns the name in its original case; the callers lower it, so tags and attributes match in
    // any case.
    QString LeerNombre() {
        const int inicio = i_;
        while (i_ < n_ && CaracterDeNombre(QChar(d_[i_]))) ++i_;
        if (i_ == inicio || (!QChar(d_[inicio]).isLetter() && d_[inicio] != u'_'))
            Fallar(QStringLiteral("a tag without a valid name"), inicio);
        return s_.mid(inicio, i_ - inicio);
    }

    bool Sigue(QStringView que) const { return QStringView(d_ + i_, n_ - i_).startsWith(que); }

    // Either kind of quote may be used. '<' is refused inside the value, and references are
    // resolved into it.
    QString LeerValor() {
        if (i_ >= n_ || (d_[i_] != u'"' && d_[i_] != u'\''))
            Fallar(QStringLiteral("an attribute value without quotes"), i_);
        const char16_t comilla = d_[i_++];
        QString valor;
        for (;;) {
            if (i_ >= n_) Fallar(QStringLiteral("an attribute value is never closed"), i_);
            const char16_t c = d_[i_];
            if (c == comilla) {
                ++i_;
                return valor;
            }
            if (c == u'<') Fallar(QStringLiteral("\"<\" inside an attribute value"), i_);
            if (c == u'&') {
                const char32_t codigo = LeerEntidad();
                valor.append(QString::fromUcs4(&codigo, 1));
            } else {
                valor.append(QChar(c));
                ++i_;
            }
        }
    }

    // Moves past the next `fin`; each search starts after the construct's opening, so the
    // reading stays linear.
    void SaltarHasta(QStringView fin, const QString& que, int inicio) {
        const qsizetype j = QStringView(d_, n_).indexOf(fin, i_);
        if (j < 0) Fallar(QStringLiteral("%1 is never closed").arg(que), inicio);
        i_ = static_cast<int>(j + fin.size());
    }

    // Comments and processing instructions produce no output. A CDATA section's content is added
    // as text: i_ - 3 leaves out the "]]>".
    void LeerMarca() {
        const int inicio = i_;
        if (Sigue(u"<!--")) {
            i_ += 4;
            SaltarHasta(u"-->", QStringLiteral("a comment"), inicio);
            return;
        }
        if (Sigue(u"<?")) {
            i_ += 2;
            SaltarHasta(u"?>", QStringLiteral("a processing instruction"), inicio);
            return;
        }
        if (Sigue(u"<![CDATA[")) {
            i_ += 9;
            const int desde = i_;
            SaltarHasta(u"]]>", QStringLiteral("a CDATA section"), inicio);
            AnadirTrozo(desde, i_ - 3);
            return;
        }
        ++i_;
        // A closing tag must match the innermost open element; it pops that element's scope and
        // restores the prosody outside it.
        if (i_ < n_ && d_[i_] == u'/') {
            ++i_;
            const QString nombre = LeerNombre().toLower();
            SaltarEspacios();
            if (i_ >= n_ || d_[i_] != u'>')
                Fallar(QStringLiteral("the closing tag </%1> is not closed by \">\"").arg(nombre), inicio);
            ++i_;
            if (ambitos_.size() < 2) Fallar(QStringLiteral("</%1> closes no open tag").arg(nombre), inicio);
            if (ambitos_.back().etiqueta != nombre)
                Fallar(QStringLiteral("</%1> closes <%2>").arg(nombre, ambitos_.back().etiqueta), inicio);
            ambitos_.pop_back();
            return;
        }
        const QString nombre = LeerNombre().toLower();
        std::vector<Atributo> atributos;
        bool vacio = false;
        for (;;) {
            const int antes = i_;
            SaltarEspacios();
            if (i_ >= n_) Fallar(QStringLiteral("the tag <%1> is not closed by \">\"").arg(nombre), inicio);
            if (d_[i_] == u'>') {
                ++i_;
                break;
            }
            if (Sigue(u"/>")) {
                i_ += 2;
                vacio = true;
                break;
            }
            // Attributes need white space between them: in <rate speed='1'x='2'>, the 'x' comes
            // right after the quote, so reading fails.
            if (i_ == antes) Fallar(QStringLiteral("attributes of <%1> run together").arg(nombre), i_);
            Atributo a;
            a.nombre = LeerNombre().toLower();
            SaltarEspacios();
            if (i_ >= n_ || d_[i_] != u'=') Fallar(QStringLiteral("the attribute %1 has no value").arg(a.nombre), i_);
            ++i_;
            SaltarEspacios();
            a.valor = LeerValor();
            atributos.push_back(a);
        }
        Abrir(nombre, inicio, atributos, vacio);
    }

    // The new scope copies the current one, so it inherits prosody and spell state. A tag with no
    // branch here, such as context, only opens a scope with nothing changed.
    void Abrir(const QString& nombre, int inicio, const std::vector<Atributo>& atributos, bool vacio) {
        Ambito nuevo = Actual();
        nuevo.etiqueta = nombre;
        nuevo.inicio = inicio;
        Prosodia& p = nuevo.prosodia;
        if (nombre == u"volume") {
            if (auto v = Numero(atributos, QStringLiteral("level"))) p.volumen = std::clamp(*v, 0, 100);
        } else if (nombre == u"rate") {
            // absspeed sets the rate and speed then adds to it. Example: from 2, absspeed="5"
            // speed="3" gives 8, and every result is clamped to -10..10.
            if (auto v = Numero(atributos, QStringLiteral("absspeed"))) p.velocidad = std::clamp(*v, -10, 10);
            if (auto v = Numero(atributos, QStringLiteral("speed")))
                p.velocidad = std::clamp(p.velocidad + *v, -10, 10);
        } else if (nombre == u"pitch") {
            if (auto v = Numero(atributos, QStringLiteral("absmiddle"))) p.tono = std::clamp(*v, -10, 10);
            if (auto v = Numero(atributos, QStringLiteral("middle"))) p.tono = std::clamp(p.tono + *v, -10, 10);
        } else if (nombre == u"silence") {
            // Values of 0 or less are ignored, and pauses are capped at one minute.
            if (auto v = Numero(atributos, QStringLiteral("msec")); v && *v > 0) AnadirSilencio(std::min(*v, 60'000));
        } else if (nombre == u"spell") {
            nuevo.deletrear = true;
        }
        // An empty element opens no scope. An empty silence still adds its pause, while an empty
        // spell has no effect.
        if (!vacio) {
            ambitos_.push_back(nuevo);
        } else if (nombre == u"volume" || nombre == u"rate" || nombre == u"pitch") {
            // An empty volume, rate or pitch tag changes the rest of the enclosing element.
            ambitos_.back().prosodia = nuevo.prosodia;
        }
    }

    const QString s_;
    const char16_t* d_;
    const int n_;
    const bool esMarcado_;
    int i_ = 0;
    TextoHablado* r_ = nullptr;
    bool preparada_ = false;
    bool terminado_ = false;
    int proximoMenor_ = -1;
    int proximoAmpersand_ = -1;
    std::vector<Ambito> ambitos_;
};

// True when the first non-space character is '<'; an empty or all-space text gives false.
bool PareceMarcado(const QString& fuente) {
    for (QChar c : fuente) {
        if (!c.isSpace()) return c == u'<';
    }
    return false;
}

// True when '<' or "</" is followed by a known tag name in any case and then a non-name character
// or the end: "<Rate>" matches, "<rated>" does not.
bool NombraEtiquetaConocida(QStringView texto) {
    const qsizetype n = texto.size();
    for (qsizetype i = texto.indexOf(u'<'); i >= 0; i = texto.indexOf(u'<', i + 1)) {
        qsizetype j = i + 1;
        if (j < n && texto[j] == u'/') ++j;
        for (const char16_t* nombre : EtiquetasConocidas) {
            const QStringView v(nombre);
            const qsizetype fin = j + v.size();
            if (fin <= n && texto.sliced(j, v.size()).compare(v, Qt::CaseInsensitive) == 0 &&
                (fin == n || !CaracterDeNombre(texto[fin])))
                return true;
        }
    }
    return false;
}

std::optional<FalloMarcado> ComprobarMarcado(const QString& fuente) {
    try {
        // Reads the whole source with no output, only to find the first error.
        Lector(fuente, true, {}).Leer(nullptr, 0);
        return std::nullopt;
    } catch (const Fallo& f) {
        return FalloMarcado{f.donde, f.que};
    }
}

LectorMarcado::LectorMarcado(const QString& fuente, bool esMarcado, const Prosodia& base)
    : lector_(std::make_unique<Lector>(fuente, esMarcado, base)) {}

LectorMarcado::~LectorMarcado() = default;

void LectorMarcado::Leer(TextoHablado& texto, int unidades) {
    try {
        lector_->Leer(&texto, unidades);
    } catch (const Fallo& f) {
        // Turns the internal failure into the message form that the rest of the program catches.
        throw vcl::Exception(FalloMarcado{f.donde, f.que}.Mensaje());
    }
}

bool LectorMarcado::Terminado() const {
    return lector_->Terminado();
}

TextoHablado AnalizarMarcado(const QString& fuente, bool esMarcado, const Prosodia& base) {
    TextoHablado t;
    LectorMarcado lector(fuente, esMarcado, base);
    while (!lector.Terminado()) lector.Leer(t, 1 << 20);
    if (t.fuente.isNull()) t.fuente = fuente;
    return t;
}

}  // namespace platform::speech
