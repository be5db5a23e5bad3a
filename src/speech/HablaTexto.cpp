#include "speech/HablaTexto.h"

#include <QRegularExpression>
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

// Characters XML 1.0 allows: tab, LF, CR, U+0020..U+D7FF, U+E000..U+FFFD and the
// supplementary planes (a valid surrogate pair). Anything else becomes a blank.
QString SinCaracteresProhibidos(const QString& texto) {
    QString r = texto;
    const qsizetype n = r.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = r.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(r.at(i + 1).unicode())) {
            ++i;
            continue;
        }
        const bool permitido = c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
                               (c >= 0xE000 && c <= 0xFFFD);
        if (!permitido) r[i] = u' ';
    }
    return r;
}

// Markup constructs kept as they stand when the text is escaped. Each is matched at one offset.
const QRegularExpression& MarcadoCompleto() {
    static const QRegularExpression re(QStringLiteral(
        "<!--(?:[^-]|-(?!-))*-->"                               // comment
        "|<!\\[CDATA\\[.*?\\]\\]>"                              // CDATA section
        "|<\\?[A-Za-z_:][^?]*(?:\\?(?!>)[^?]*)*\\?>"            // processing instruction
        "|</?[A-Za-z_:][A-Za-z0-9_.:\\-]*"                      // start, end or empty tag
        "(?:\\s+[A-Za-z_:][A-Za-z0-9_.:\\-]*\\s*=\\s*(?:\"[^\"<]*\"|'[^'<]*'))*\\s*/?>"),
        QRegularExpression::DotMatchesEverythingOption);
    return re;
}

const QRegularExpression& ReferenciaCompleta() {
    static const QRegularExpression re(QStringLiteral("&(?:amp|lt|gt|quot|apos|#[0-9]+|#x[0-9A-Fa-f]+);"));
    return re;
}

tCuerpoHabla Escapado(const QString& texto) {
    tCuerpoHabla r;
    r.Texto.reserve(texto.size() + texto.size() / 8);
    const qsizetype n = texto.size();
    qsizetype i = 0;
    auto escapar = [&](const QString& sustituto) {
        r.Escapes.append({int(i), int(r.Texto.size()), int(sustituto.size())});
        r.Texto += sustituto;
        ++i;
    };
    auto conservar = [&](const QRegularExpression& re) {
        const auto m = re.match(texto, i, QRegularExpression::NormalMatch,
                                QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) return false;
        r.Texto += m.capturedView();
        i += m.capturedLength();
        return true;
    };
    while (i < n) {
        const QChar c = texto.at(i);
        if (c == u'<') {
            if (!conservar(MarcadoCompleto())) escapar(QStringLiteral("&lt;"));
        } else if (c == u'&') {
            if (!conservar(ReferenciaCompleta())) escapar(QStringLiteral("&amp;"));
        } else if (c == u'>') {
            escapar(QStringLiteral("&gt;"));
        } else {
            r.Texto += c;
            ++i;
        }
    }
    return r;
}

}  // namespace

tCuerpoHabla CuerpoHabla(const QString& texto, const QString& apertura) {
    tCuerpoHabla tal;
    tal.Texto = SinCaracteresProhibidos(texto);
    if (MarcadoBienFormado(apertura + tal.Texto + EtiquetasCierre)) return tal;
    tCuerpoHabla escapado = Escapado(tal.Texto);
    if (MarcadoBienFormado(apertura + escapado.Texto + EtiquetasCierre)) return escapado;
    return tal;
}

tTextoHabla PrepararTextoHabla(const QString& textoMemo, int selStart, int selLength,
                               double volumen, double velocidad, double tono) {
    tTextoHabla h;
    QString leido;
    if (selLength != 0) {
        // A selection made backwards is the same range.
        int inicio = selLength < 0 ? selStart + selLength : selStart;
        inicio = std::clamp(inicio, 0, int(textoMemo.size()));
        leido = textoMemo.mid(inicio, std::abs(selLength));
        h.InicioLectura = inicio;
    } else {
        leido = textoMemo;
        h.InicioLectura = 0;
    }
    const QString apertura = EtiquetasApertura(volumen, velocidad, tono);
    h.LongitudEtiquetas = int(apertura.size());
    h.LongitudLeida = int(leido.size());
    h.Cuerpo = CuerpoHabla(leido, apertura);
    h.Texto = apertura + h.Cuerpo.Texto + EtiquetasCierre;
    return h;
}

namespace {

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

}  // namespace

tSeleccionMemo SeleccionPalabra(const tTextoHabla& habla, int characterPosition, int length) {
    const int largoCuerpo = int(habla.Cuerpo.Texto.size());
    const int inicioCuerpo = std::clamp(characterPosition - habla.LongitudEtiquetas, 0, largoCuerpo);
    const int finCuerpo = std::clamp(characterPosition - habla.LongitudEtiquetas + std::max(length, 0),
                                     inicioCuerpo, largoCuerpo);
    const int inicio = std::clamp(PosicionOriginal(habla.Cuerpo, inicioCuerpo, true), 0, habla.LongitudLeida);
    const int fin = std::clamp(PosicionOriginal(habla.Cuerpo, finCuerpo, false), inicio, habla.LongitudLeida);
    return {habla.InicioLectura + inicio, fin - inicio};
}
