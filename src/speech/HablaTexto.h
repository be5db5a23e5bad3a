#pragma once
// The text that Speak hands to the speech engine, and the way back from the engine's word
// positions to the memo.
//
// The memo's text goes into the markup as it stands whenever it is well-formed speech markup,
// so the user (and the markup demonstration) can write speech tags in it. A "&", "<" or ">"
// that belongs to no tag ("Fish & chips", "a < b") is escaped. Text that still is no markup
// and names none of the speech tags the engine understands ("if x<y>z then", "Use <br>",
// HTML from a web page) is spoken literally: every markup character is escaped. The word
// positions are mapped back through the escapes. Only text that names a speech tag and is
// broken is refused, with the memo position of its first fault. Every step is linear in the
// length of the text.
#include <QList>
#include <QString>

// A control value as it is shown, saved and put into markup: truncated toward zero.
int ValorEntero(double valor);

// "<volume level="V"><rate absspeed="R"><pitch absmiddle="P">" with the truncated values.
QString EtiquetasApertura(double volumen, double velocidad, double tono);
inline const QString EtiquetasCierre = QStringLiteral("</pitch></rate></volume>");

// True when the text parses as one well-formed XML element with no unresolved entity.
bool MarcadoBienFormado(const QString& marcado);

// The spoken text as it goes inside the markup, with the escapes that were needed.
struct tCuerpoHabla {
    struct tEscape {
        int Original;   // position in the original text of the escaped character
        int Cuerpo;     // position of its replacement in Texto
        int Longitud;   // length of the replacement ("&amp;" 5, "&lt;" and "&gt;" 4)
    };
    QString Texto;
    QList<tEscape> Escapes;   // in text order; empty when the text went in as it stands
    int Fallo = -1;           // broken speech markup: position of its first fault in the
                              // original text (Texto is then the text as it stands)
};

// The text that goes between the opening and closing markup: characters that XML does not
// allow at all become blanks (one for one); then the text as it stands if it is well-formed
// speech markup content (every element it opens it closes); else with its stray markup
// characters escaped if that is; else, when the text names a speech tag, as it stands with
// Fallo set; else with every markup character escaped.
tCuerpoHabla CuerpoHabla(const QString& texto);

// Everything Speak needs, and what the word events need afterwards.
struct tTextoHabla {
    QString Texto;              // opening markup + body + closing markup: the string for Speak
    int InicioLectura = 0;      // memo position of the first spoken character
    int LongitudEtiquetas = 0;  // length of the opening markup
    int LongitudLeida = 0;      // memo units spoken (selection length, or the whole text)
    int LongitudCuerpo = 0;     // length of the body
    tCuerpoHabla Cuerpo;        // (HablarTexto keeps only its escapes)
};

// The part of the memo that is spoken (positions in UTF-16 code units, CR LF counting two):
// the selection when its length is not 0 (a backward one too), else the whole text.
struct tTramoLeido {
    int Inicio = 0;
    int Longitud = 0;
};
tTramoLeido TramoLeido(int longitudMemo, int selStart, int selLength);

// Fills h.Cuerpo and h.LongitudCuerpo from the memo's text, for the part h.InicioLectura and
// h.LongitudLeida give. Linear in that part; makes no copy of a text with nothing to change.
void PrepararCuerpoHabla(tTextoHabla& h, const QString& textoMemo);

// From the memo's text and selection: the spoken part, the markup and the string for Speak.
tTextoHabla PrepararTextoHabla(const QString& textoMemo, int selStart, int selLength,
                               double volumen, double velocidad, double tono);

struct tSeleccionMemo {
    int Inicio = 0;
    int Longitud = 0;
    bool operator==(const tSeleccionMemo&) const = default;
};

// The memo selection for a word event: CharacterPosition and Length count UTF-16 code units
// of the string given to Speak, markup included. Without escapes this is SelStart :=
// InicioLectura + CharacterPosition - LongitudEtiquetas and SelLength := Length; the result
// always stays inside the spoken part of the memo.
tSeleccionMemo SeleccionPalabra(const tTextoHabla& habla, int characterPosition, int length);
