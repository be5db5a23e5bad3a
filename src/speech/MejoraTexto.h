#pragma once
// Text improvement: before speaking, every entry of the voice language's replacement list
// whose original text stands in the memo as a whole word is replaced, entry by entry in the
// list's applying order, keeping the saved selection on the same words.
//
// Everything here works on plain strings: the memo's Text (line breaks as CR LF, positions
// are QString indices, as the memo's SelStart and SelLength count them). The main window
// decides with CasoMejora, reads the applying-order file with LeerLista, calls MejorarTexto
// and writes the memo and the selection once with its result.
#include "speech/ListasReemplazo.h"

#include <QList>
#include <QString>

// What one search found.
struct tResultadoBusqueda {
    bool Encontrado = false;  // an occurrence of the original text was found
    bool Valida = false;      // the occurrence stands as a whole word
    int Posicion = -1;        // 0-based index of the occurrence; -1 when none was found
};

// A memo selection: start and length in memo positions.
struct tSeleccion {
    int Inicio = 0;
    int Longitud = 0;
    friend bool operator==(const tSeleccion&, const tSeleccion&) = default;
};

// The result of a run: the improved text, the saved selection moved in step with the edits,
// and how many replacements were made.
struct tResultadoMejora {
    QString Texto;
    tSeleccion Seleccion;
    int Reemplazos = 0;
};

// Which of its four cases the step is in when Speak calls it.
enum class tCasoMejora {
    Desactivada,  // the option is off: TextoMejorado := empty, nothing else
    SinLista,     // the list file of the voice's language is missing: nothing at all
    SinCambios,   // the memo still holds the text the last run left: nothing at all
    Mejorar,      // run the improvement
};

tCasoMejora CasoMejora(bool correccionMarcada, bool listaExiste, const QString& textoMemo, const QString& textoMejorado);

// The applying-order list that speaking uses: carpetaComun + "Rp" + language in upper case + ".ini".
QString ArchivoListaVoz(const QString& carpetaComun, const QString& idioma);

// Word bounds: a UTF-16 code unit is a separator when it is LF, CR, 32..64 (space,
// punctuation, digits, the at sign), 91..96, 123..126, U+00A8, U+00AD or U+00F8. Nothing
// else is: not the tab, not the no-break space, no code unit above 255.
bool EsSeparador(QChar c);

// The lower-casing of matches that ignore letter case: each UTF-16 code unit maps to one
// (Unicode simple lower case; surrogates stay), so positions and lengths never change.
QChar MinusculaUnidad(QChar c);
QString Minusculas(const QString& texto);

// The first occurrence of original in texto that begins at or after index Desde - 1
// (Desde is 1-based), compared exactly when mayMin is true and on Minusculas otherwise,
// with the word-bound test: whole when it begins the text or follows a separator, and it
// ends the text, ends with a separator of its own or is followed by a separator. An empty
// original is never found.
tResultadoBusqueda BuscarPalabra(const QString& texto, int Desde, const QString& original, bool mayMin);

// The first P characters of S, then Nuevo, then S after its first P + length of Viejo characters.
QString ReemplazarEn(const QString& S, const QString& Viejo, const QString& Nuevo, int P);

// The saved selection after the occurrence at p of length n was replaced by a text of
// length nuevo. Before the selection: it shifts; covering its start: the start moves to p
// (and a non-empty selection keeps its end, shifted); beginning inside it: its length
// changes. When the occurrence reaches past the end of a non-empty selection, the
// selection ends after the new text (it never becomes negative or backward).
tSeleccion MoverSeleccion(tSeleccion sel, int p, int n, int nuevo);

// The run: every entry in list order, each over the whole text left to right. After an
// occurrence the search resumes one character after its start, in the text as it now
// stands, except that an occurrence lying wholly inside the text just inserted is not
// taken (it would repeat for ever when a replacement holds its own original). Entries with
// an empty original change nothing. The selection is the memo's (within the text) and is
// moved with MoverSeleccion at every replacement. Near-linear in the text's length; the
// same result as MejorarTextoLiteral. bloque is the working block size; only tests change it.
tResultadoMejora MejorarTexto(const QString& texto, int inicioSeleccion, int longitudSeleccion,
                              const QList<tEntradaLista>& entradas, int bloque = 512);
