#include "platform/speech/MarcadoSapi.h"

#include "platform/vcl/Excepciones.h"

#include <algorithm>
#include <optional>

namespace platform::speech {

namespace {

struct Atributo {
    QString nombre;
    QString valor;
};

struct Ambito {
    QString etiqueta;      // lower case
    Prosodia prosodia;     // in force inside the element
    bool deletrear = false;
};

class Lector {
public:
    Lector(const QString& fuente, const Prosodia& base) : s_(fuente) {
        resultado_.fuente = fuente;
        ambitos_.push_back({QString(), base, false});
    }

    TextoHablado Leer() {
        const int n = static_cast<int>(s_.size());
        while (i_ < n) {
            const QChar c = s_.at(i_);
            if (c == u'<') {
                LeerMarca();
            } else if (c == u'&') {
                const int inicio = i_;
                const char32_t codigo = LeerEntidad();
                AnadirCodigo(codigo, inicio, i_);
            } else {
                Anadir(c, i_, i_ + 1);
                ++i_;
            }
        }
        if (ambitos_.size() > 1)
            Fallar(QStringLiteral("the tag <%1> is never closed").arg(ambitos_.back().etiqueta),
                   n);
        CerrarTramo();
        return std::move(resultado_);
    }

private:
    [[noreturn]] void Fallar(const QString& que, int donde) const {
        throw vcl::Exception(
            QStringLiteral("The text to speak is not well-formed speech markup: %1 (at position %2).")
                .arg(que)
                .arg(donde));
    }

    const Ambito& Actual() const { return ambitos_.back(); }

    void Anadir(QChar c, int desde, int hasta) {
        AbrirTramo();
        resultado_.texto.append(c);
        resultado_.origen.push_back(desde);
        resultado_.origenFin.push_back(hasta);
    }

    void AnadirCodigo(char32_t codigo, int desde, int hasta) {
        if (QChar::requiresSurrogates(codigo)) {
            Anadir(QChar(QChar::highSurrogate(codigo)), desde, hasta);
            Anadir(QChar(QChar::lowSurrogate(codigo)), desde, hasta);
        } else {
            Anadir(QChar(static_cast<char16_t>(codigo)), desde, hasta);
        }
    }

    void AbrirTramo() {
        const Ambito& a = Actual();
        if (abierto_ && tramo_.prosodia == a.prosodia && tramo_.deletrear == a.deletrear) return;
        CerrarTramo();
        tramo_ = Tramo{};
        tramo_.inicio = static_cast<int>(resultado_.texto.size());
        tramo_.prosodia = a.prosodia;
        tramo_.deletrear = a.deletrear;
        abierto_ = true;
    }

    void CerrarTramo() {
        if (!abierto_) return;
        tramo_.fin = static_cast<int>(resultado_.texto.size());
        if (tramo_.fin > tramo_.inicio) resultado_.tramos.push_back(tramo_);
        abierto_ = false;
    }

    void AnadirSilencio(int ms) {
        CerrarTramo();
        Tramo t;
        t.inicio = t.fin = static_cast<int>(resultado_.texto.size());
        t.prosodia = Actual().prosodia;
        t.silencioMs = ms;
        resultado_.tramos.push_back(t);
    }

    // At "&": reads an entity or character reference and returns its character.
    char32_t LeerEntidad() {
        const int inicio = i_;
        const int fin = static_cast<int>(s_.indexOf(u';', i_));
        if (fin < 0 || fin - inicio > 12) Fallar(QStringLiteral("a lone \"&\""), inicio);
        const QString nombre = s_.mid(inicio + 1, fin - inicio - 1);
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
        Fallar(QStringLiteral("the unknown entity \"&%1;\"").arg(nombre), inicio);
    }

    void SaltarEspacios() {
        while (i_ < s_.size() && s_.at(i_).isSpace()) ++i_;
    }

    QString LeerNombre() {
        const int inicio = i_;
        while (i_ < s_.size()) {
            const QChar c = s_.at(i_);
            if (c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u':' || c == u'.') {
                ++i_;
            } else {
                break;
            }
        }
        if (i_ == inicio || (!s_.at(inicio).isLetter() && s_.at(inicio) != u'_'))
            Fallar(QStringLiteral("a tag without a valid name"), inicio);
        return s_.mid(inicio, i_ - inicio);
    }

    QString LeerValor() {
        if (i_ >= s_.size() || (s_.at(i_) != u'"' && s_.at(i_) != u'\''))
            Fallar(QStringLiteral("an attribute value without quotes"), i_);
        const QChar comilla = s_.at(i_++);
        QString valor;
        for (;;) {
            if (i_ >= s_.size()) Fallar(QStringLiteral("an attribute value is never closed"), i_);
            const QChar c = s_.at(i_);
            if (c == comilla) {
                ++i_;
                return valor;
            }
            if (c == u'<') Fallar(QStringLiteral("\"<\" inside an attribute value"), i_);
            if (c == u'&') {
                const char32_t codigo = LeerEntidad();
                valor.append(QString::fromUcs4(&codigo, 1));
            } else {
                valor.append(c);
                ++i_;
            }
        }
    }

    void SaltarHasta(const QString& fin, const QString& que) {
        const int j = static_cast<int>(s_.indexOf(fin, i_));
        if (j < 0) Fallar(QStringLiteral("%1 is never closed").arg(que), i_);
        i_ = j + static_cast<int>(fin.size());
    }

    void LeerMarca() {
        const int inicio = i_;
        if (s_.mid(i_, 4) == u"<!--") {
            i_ += 4;
            SaltarHasta(QStringLiteral("-->"), QStringLiteral("a comment"));
            return;
        }
        if (s_.mid(i_, 2) == u"<?") {
            i_ += 2;
            SaltarHasta(QStringLiteral("?>"), QStringLiteral("a processing instruction"));
            return;
        }
        if (s_.mid(i_, 9) == u"<![CDATA[") {
            i_ += 9;
            const int j = static_cast<int>(s_.indexOf(QStringLiteral("]]>"), i_));
            if (j < 0) Fallar(QStringLiteral("a CDATA section is never closed"), inicio);
            for (; i_ < j; ++i_) Anadir(s_.at(i_), i_, i_ + 1);
            i_ = j + 3;
            return;
        }
        ++i_;
        if (i_ < s_.size() && s_.at(i_) == u'/') {
            ++i_;
            const QString nombre = LeerNombre().toLower();
            SaltarEspacios();
            if (i_ >= s_.size() || s_.at(i_) != u'>')
                Fallar(QStringLiteral("the closing tag </%1> is not closed by \">\"").arg(nombre), inicio);
            ++i_;
            if (ambitos_.size() < 2)
                Fallar(QStringLiteral("</%1> closes no open tag").arg(nombre), inicio);
            if (ambitos_.back().etiqueta != nombre)
                Fallar(QStringLiteral("</%1> closes <%2>").arg(nombre, ambitos_.back().etiqueta),
                       inicio);
            ambitos_.pop_back();
            return;
        }
        const QString nombre = LeerNombre().toLower();
        std::vector<Atributo> atributos;
        bool vacio = false;
        for (;;) {
            const int antes = i_;
            SaltarEspacios();
            if (i_ >= s_.size()) Fallar(QStringLiteral("the tag <%1> is not closed by \">\"").arg(nombre), inicio);
            if (s_.at(i_) == u'>') {
                ++i_;
                break;
            }
            if (s_.mid(i_, 2) == u"/>") {
                i_ += 2;
                vacio = true;
                break;
            }
            if (i_ == antes) Fallar(QStringLiteral("attributes of <%1> run together").arg(nombre), i_);
            Atributo a;
            a.nombre = LeerNombre().toLower();
            SaltarEspacios();
            if (i_ >= s_.size() || s_.at(i_) != u'=')
                Fallar(QStringLiteral("the attribute %1 has no value").arg(a.nombre), i_);
            ++i_;
            SaltarEspacios();
            a.valor = LeerValor();
            atributos.push_back(a);
        }
        Abrir(nombre, atributos, vacio);
    }

    static std::optional<int> Numero(const std::vector<Atributo>& atributos, const QString& nombre) {
        for (const Atributo& a : atributos) {
            if (a.nombre != nombre) continue;
            bool bien = false;
            const double v = a.valor.trimmed().toDouble(&bien);
            if (bien) return static_cast<int>(v);
            return std::nullopt;
        }
        return std::nullopt;
    }

    void Abrir(const QString& nombre, const std::vector<Atributo>& atributos, bool vacio) {
        Ambito nuevo = Actual();
        nuevo.etiqueta = nombre;
        Prosodia& p = nuevo.prosodia;
        if (nombre == u"volume") {
            if (auto v = Numero(atributos, QStringLiteral("level"))) p.volumen = std::clamp(*v, 0, 100);
        } else if (nombre == u"rate") {
            if (auto v = Numero(atributos, QStringLiteral("absspeed"))) p.velocidad = std::clamp(*v, -10, 10);
            if (auto v = Numero(atributos, QStringLiteral("speed")))
                p.velocidad = std::clamp(p.velocidad + *v, -10, 10);
        } else if (nombre == u"pitch") {
            if (auto v = Numero(atributos, QStringLiteral("absmiddle"))) p.tono = std::clamp(*v, -10, 10);
            if (auto v = Numero(atributos, QStringLiteral("middle")))
                p.tono = std::clamp(p.tono + *v, -10, 10);
        } else if (nombre == u"silence") {
            if (auto v = Numero(atributos, QStringLiteral("msec")); v && *v > 0)
                AnadirSilencio(std::min(*v, 60'000));
        } else if (nombre == u"spell") {
            nuevo.deletrear = true;
        }
        if (!vacio) {
            ambitos_.push_back(nuevo);
        } else if (nombre == u"volume" || nombre == u"rate" || nombre == u"pitch") {
            // An empty volume, rate or pitch tag changes the rest of the enclosing element.
            ambitos_.back().prosodia = nuevo.prosodia;
        }
    }

    const QString& s_;
    int i_ = 0;
    TextoHablado resultado_;
    std::vector<Ambito> ambitos_;
    Tramo tramo_;
    bool abierto_ = false;
};

}  // namespace

bool PareceMarcado(const QString& fuente) {
    for (QChar c : fuente) {
        if (!c.isSpace()) return c == u'<';
    }
    return false;
}

TextoHablado AnalizarMarcado(const QString& fuente, bool esMarcado, const Prosodia& base) {
    if (esMarcado) return Lector(fuente, base).Leer();
    TextoHablado t;
    t.fuente = fuente;
    t.texto = fuente;
    const int n = static_cast<int>(fuente.size());
    t.origen.resize(n);
    t.origenFin.resize(n);
    for (int i = 0; i < n; ++i) {
        t.origen[i] = i;
        t.origenFin[i] = i + 1;
    }
    if (n > 0) t.tramos.push_back(Tramo{0, n, base, false, 0});
    return t;
}

}  // namespace platform::speech
