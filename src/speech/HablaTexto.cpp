#include "speech/HablaTexto.h"

#include "platform/speech/MarcadoSapi.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

int ValorEntero(double valor) {
    return int(std::trunc(valor));
}

QString EtiquetasApertura(double volumen, double velocidad, double tono) {
    return QStringLiteral("<volume level=\"%1\"><rate absspeed=\"%2\"><pitch absmiddle=\"%3\">")
        .arg(ValorEntero(volumen))
        .arg(ValorEntero(velocidad))
        .arg(ValorEntero(tono));
}

bool MarcadoBienFormado(const QString& marcado) {
    QXmlStreamReader lector(marcado);
    while (!lector.atEnd()) {
        if (lector.readNext() == QXmlStreamReader::EntityReference) return false;
    }
    return !lector.hasError();
}

namespace {

bool Permitido(char16_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

// Characters XML 1.0 allows: tab, LF, CR, U+0020..U+D7FF, U+E000..U+FFFD and the
// supplementary planes (a valid surrogate pair). Anything else becomes a blank; the text is
// only copied when it holds such a character.
QString SinCaracteresProhibidos(const QString& texto) {
    QString r = texto;
    const qsizetype n = texto.size();
    const char16_t* d = reinterpret_cast<const char16_t*>(texto.utf16());
    // A first pass the compiler vectorises: most texts hold nothing to look at (line breaks
    // and tabs are allowed).
    bool mirar = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        mirar |= ((c < 0x20) & (c != 0x9) & (c != 0xA) & (c != 0xD)) | (c >= 0xD800);
    }
    if (!mirar) return r;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = d[i];
        if (c >= 0x20 && c < 0xD800) continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(d[i + 1])) {
            ++i;
            continue;
        }
        if (!Permitido(c)) r[i] = u' ';
    }
    return r;
}

bool InicioDeNombre(QChar c) {
    return c.isLetter() || c == u'_';
}

bool CaracterDeNombre(QChar c) {
    return c.isLetterOrNumber() || c == u'_' || c == u'-' || c == u':' || c == u'.';
}

// Escapes the markup characters of a text: with `conservarMarcado`, only those outside a
// complete tag, comment, CDATA section, processing instruction or predefined/numeric
// reference; otherwise every one of them. Linear: a tag is looked for only up to the next
// "<", and the ends of CDATA sections and processing instructions are searched for once.
class Escapador {
public:
    Escapador(const QString& texto, bool conservarMarcado)
        : d_(reinterpret_cast<const char16_t*>(texto.utf16())), n_(texto.size()), conservar_(conservarMarcado) {}

    tCuerpoHabla Escapar() {
        tCuerpoHabla r;
        r.Texto.reserve(n_ + n_ / 8);
        qsizetype tramo = 0;   // start of the text not yet copied
        qsizetype i = 0;
        auto escapar = [&](QStringView sustituto) {
            r.Texto.append(QStringView(d_ + tramo, i - tramo));
            r.Escapes.append({int(i), int(r.Texto.size()), int(sustituto.size())});
            r.Texto.append(sustituto);
            tramo = ++i;
        };
        while (i < n_) {
            const char16_t c = d_[i];
            if (c == u'<' || c == u'&') {
                // A complete tag or reference stays as it is.
                const qsizetype largo = !conservar_ ? 0 : c == u'<' ? Construccion(i) : Referencia(i);
                if (largo > 0) {
                    i += largo;
                } else {
                    escapar(c == u'<' ? u"&lt;" : u"&amp;");
                }
            } else if (c == u'>') {
                escapar(u"&gt;");
            } else {
                ++i;
            }
        }
        r.Texto.append(QStringView(d_ + tramo, n_ - tramo));
        return r;
    }

private:
    bool Sigue(qsizetype i, QStringView que) const { return QStringView(d_ + i, n_ - i).startsWith(que); }

    // The next `fin` at or after desde, remembered: desde only grows, so every search covers
    // new text.
    qsizetype Proximo(QStringView fin, qsizetype desde, qsizetype& recuerdo) const {
        if (recuerdo == -1) return -1;   // none after an earlier point
        if (recuerdo >= desde) return recuerdo;
        recuerdo = QStringView(d_, n_).indexOf(fin, desde);
        return recuerdo;
    }

    // Length of the complete construct that starts at the "<" at i, 0 when there is none.
    qsizetype Construccion(qsizetype i) {
        if (Sigue(i, u"<!--")) {
            // No "--" inside a comment: the first one after the opening must close it.
            const qsizetype j = QStringView(d_, n_).indexOf(u"--", i + 4);
            return j >= 0 && j + 2 < n_ && d_[j + 2] == u'>' ? j + 3 - i : 0;
        }
        if (Sigue(i, u"<![CDATA[")) {
            const qsizetype j = Proximo(u"]]>", i + 9, finCdata_);
            return j >= 0 ? j + 3 - i : 0;
        }
        if (Sigue(i, u"<?")) {
            if (i + 2 >= n_ || !InicioDeNombre(QChar(d_[i + 2]))) return 0;
            const qsizetype j = Proximo(u"?>", i + 3, finInstruccion_);
            return j >= 0 ? j + 2 - i : 0;
        }
        // A start, end or empty tag; nothing in it may be a "<", so the search ends there.
        qsizetype j = i + 1;
        if (j < n_ && d_[j] == u'/') ++j;
        if (!Nombre(j)) return 0;
        for (;;) {
            const qsizetype antes = j;
            while (j < n_ && QChar(d_[j]).isSpace()) ++j;
            if (j >= n_) return 0;
            if (d_[j] == u'>') return j + 1 - i;
            if (d_[j] == u'/') return j + 1 < n_ && d_[j + 1] == u'>' ? j + 2 - i : 0;
            if (j == antes || !Nombre(j)) return 0;
            while (j < n_ && QChar(d_[j]).isSpace()) ++j;
            if (j >= n_ || d_[j] != u'=') return 0;
            ++j;
            while (j < n_ && QChar(d_[j]).isSpace()) ++j;
            if (j >= n_ || (d_[j] != u'"' && d_[j] != u'\'')) return 0;
            const char16_t comilla = d_[j++];
            while (j < n_ && d_[j] != comilla && d_[j] != u'<') ++j;
            if (j >= n_ || d_[j] != comilla) return 0;
            ++j;
        }
    }

    bool Nombre(qsizetype& j) const {
        if (j >= n_ || !InicioDeNombre(QChar(d_[j]))) return false;
        ++j;
        while (j < n_ && CaracterDeNombre(QChar(d_[j]))) ++j;
        return true;
    }

    // Length of the predefined or numeric reference at the "&" at i, 0 when there is none.
    qsizetype Referencia(qsizetype i) const {
        qsizetype fin = -1;
        for (qsizetype j = i + 1; j < n_ && j - i <= 12; ++j) {
            if (d_[j] == u';') {
                fin = j;
                break;
            }
        }
        if (fin < 0) return 0;
        const QStringView nombre(d_ + i + 1, fin - i - 1);
        if (nombre == u"amp" || nombre == u"lt" || nombre == u"gt" || nombre == u"quot" || nombre == u"apos")
            return fin + 1 - i;
        if (!nombre.startsWith(u'#')) return 0;
        bool bien = false;
        const bool hex = nombre.startsWith(u"#x") || nombre.startsWith(u"#X");
        const uint codigo = hex ? nombre.mid(2).toUInt(&bien, 16) : nombre.mid(1).toUInt(&bien, 10);
        if (!bien || codigo == 0 || codigo > 0x10FFFF || (codigo >= 0xD800 && codigo <= 0xDFFF)) return 0;
        return fin + 1 - i;
    }

    const char16_t* d_;
    const qsizetype n_;
    const bool conservar_;
    qsizetype finCdata_ = -2;         // -2: not searched yet
    qsizetype finInstruccion_ = -2;
};

// Position in the original text for a position in the body. A position inside an escape
// gives the escaped character's start (`haciaAtras`) or its end.
int PosicionOriginal(const tCuerpoHabla& cuerpo, int b, bool haciaAtras) {
    const auto& e = cuerpo.Escapes;
    // Escapes that end at or before b.
    const auto fin = std::partition_point(e.begin(), e.end(), [b](const tCuerpoHabla::tEscape& x) {
        return x.Cuerpo + x.Longitud <= b;
    });
    if (fin != e.end() && fin->Cuerpo < b) return haciaAtras ? fin->Original : fin->Original + 1;
    if (fin == e.begin()) return b;
    const auto& ultimo = *(fin - 1);
    return b - ((ultimo.Cuerpo + ultimo.Longitud) - (ultimo.Original + 1));
}

// Opening markup + body + closing markup, copying the body once.
QString Envolver(const QString& apertura, const QString& cuerpo) {
    QString r;
    r.reserve(apertura.size() + cuerpo.size() + EtiquetasCierre.size());
    r.append(apertura).append(cuerpo).append(EtiquetasCierre);
    return r;
}

// The body: checked alone, as the content of the elements the opening markup starts (a
// body that closes those elements itself is refused).
tCuerpoHabla Preparar(const QString& texto) {
    tCuerpoHabla tal;
    tal.Texto = SinCaracteresProhibidos(texto);
    if (!platform::speech::ComprobarMarcado(tal.Texto)) return tal;

    // Stray "&", "<", ">" beside real markup are the text's own characters.
    tCuerpoHabla escapado = Escapador(tal.Texto, true).Escapar();
    const auto fallo = platform::speech::ComprobarMarcado(escapado.Texto);
    if (!fallo) return escapado;

    if (platform::speech::NombraEtiquetaConocida(tal.Texto)) {
        // Meant as speech markup but broken: refused at the fault, counted in the memo's text.
        const int b = std::clamp(fallo->posicion, 0, int(escapado.Texto.size()));
        tal.Fallo = std::clamp(PosicionOriginal(escapado, b, true), 0, int(tal.Texto.size()));
        return tal;
    }
    // Not speech markup at all: every markup character is spoken as it is.
    return Escapador(tal.Texto, false).Escapar();
}

}  // namespace

tCuerpoHabla CuerpoHabla(const QString& texto) {
    return Preparar(texto);
}

tTramoLeido TramoLeido(int longitudMemo, int selStart, int selLength) {
    if (selLength == 0) return {0, longitudMemo};
    // A selection made backwards is the same range.
    const int inicio = std::clamp(selLength < 0 ? selStart + selLength : selStart, 0, longitudMemo);
    return {inicio, std::min(std::abs(selLength), longitudMemo - inicio)};
}

void PrepararCuerpoHabla(tTextoHabla& h, const QString& textoMemo) {
    const QString leido = h.LongitudLeida == int(textoMemo.size()) ? textoMemo
                                                                   : textoMemo.mid(h.InicioLectura, h.LongitudLeida);
    h.Cuerpo = Preparar(leido);
    h.LongitudCuerpo = int(h.Cuerpo.Texto.size());
}

tTextoHabla PrepararTextoHabla(const QString& textoMemo, int selStart, int selLength,
                               double volumen, double velocidad, double tono) {
    tTextoHabla h;
    const tTramoLeido tramo = TramoLeido(int(textoMemo.size()), selStart, selLength);
    h.InicioLectura = tramo.Inicio;
    h.LongitudLeida = tramo.Longitud;
    const QString apertura = EtiquetasApertura(volumen, velocidad, tono);
    h.LongitudEtiquetas = int(apertura.size());
    PrepararCuerpoHabla(h, textoMemo);
    h.Texto = Envolver(apertura, h.Cuerpo.Texto);
    return h;
}

tSeleccionMemo SeleccionPalabra(const tTextoHabla& habla, int characterPosition, int length) {
    const int largoCuerpo = habla.LongitudCuerpo;
    const int inicioCuerpo = std::clamp(characterPosition - habla.LongitudEtiquetas, 0, largoCuerpo);
    const int finCuerpo = std::clamp(characterPosition - habla.LongitudEtiquetas + std::max(length, 0),
                                     inicioCuerpo, largoCuerpo);
    const int inicio = std::clamp(PosicionOriginal(habla.Cuerpo, inicioCuerpo, true), 0, habla.LongitudLeida);
    const int fin = std::clamp(PosicionOriginal(habla.Cuerpo, finCuerpo, false), inicio, habla.LongitudLeida);
    return {habla.InicioLectura + inicio, fin - inicio};
}
