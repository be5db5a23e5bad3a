#pragma once
// Replacement lists and their files.
//
// A list is stored twice per language: "Rp" + code + ".ed.ini" in editing order and
// "Rp" + code + ".ini" in applying order (longest original text first). One entry per line:
//     original=replacement field,flag
// The original text runs up to the line's first "="; the replacement field holds the
// replacement with its commas (and line breaks) written as markers; the flag is 1 (match
// letter case) or 0. Files are written as UTF-16LE with a byte-order mark and CR LF after
// every line; the file of an empty list holds the mark alone.
//
// Factory copies live in CarpetaARC and are never written; the program reads and writes the
// user copies in CarpetaComun, seeded from the factory copies without ever overwriting one.
#include <QList>
#include <QString>
#include <QStringList>

// One entry of a replacement list.
struct tEntradaLista {
    QString Original;   // the text to find
    QString Reemplazo;  // the text put in its place, markers already turned back
    bool MayMin = false;  // true: the letter case must match

    friend bool operator==(const tEntradaLista&, const tEntradaLista&) = default;
};

// ---- Marker codec of the replacement field ----
// Writes the chosen characters as markers: a space as "-[E]-", CR LF as "-[^]-", a comma as
// "-[C]-", the date separator as "-[/]-", the time separator as "-[:]-". For each chosen kind,
// in that order, every marker of that kind already in the text is first deleted (in any
// letter case), then the characters are replaced.
QString CodificarLista(const QString& texto, bool espacios, bool saltos, bool comas, bool fecha, bool hora);
// Turns all five markers back into their characters, ignoring the markers' letter case.
QString DecodificarLista(const QString& texto);
// The date and time separators of the user's locale ("/" and ":" when it shows none).
QString SeparadorFecha();
QString SeparadorHora();

// ---- File names ----
QString ArchivoListaEdicion(const QString& carpeta, const QString& codigo);    // carpeta + "Rp" + codigo + ".ed.ini"
QString ArchivoListaAplicacion(const QString& carpeta, const QString& codigo);  // carpeta + "Rp" + codigo + ".ini"

// ---- Lines ----
// Whether an original text can be stored: not empty, no "=" (the line's first "=" ends the
// original text) and no line break. The writer leaves out entries that fail this.
bool OriginalAdmisible(const QString& original);
// The line of an entry: original + "=" + replacement field + "," + flag. Commas and line
// breaks of the replacement are written as markers.
QString LineaLista(const tEntradaLista& entrada);
// The entries of a list's lines, in line order. Each line takes the replacement and flag of
// the first line with exactly the same original text. Lines with an empty original text
// (no "=" at all, or "=" first) are skipped. The value splits at its last ",": the flag is
// the part after it when that is a whole number (match case when it is 1), and the
// replacement field the part before; otherwise (no ",", or a flag that is no number, as when
// a hand-made file holds an unescaped comma) the whole value is the replacement field and
// the flag is 0. Well-formed lines hold exactly one "," in their value.
QList<tEntradaLista> EntradasDeLineas(const QStringList& lineas);
// The applying order of editing-order lines: longest original text first (UTF-16 code
// units); lines whose originals have equal length keep their order.
QStringList OrdenAplicacion(const QStringList& lineasEdicion);

// ---- Files ----
// The entries of a list file (either order); the byte-order mark picks the encoding.
// Raises vcl::EFileError when the file cannot be read.
QList<tEntradaLista> LeerLista(const QString& ruta);
// Rewrites both files of a language in carpeta from entries in editing order. Entries whose
// original text is not admissible are left out; their originals are returned so that the
// caller can tell the user. The two files are replaced together: when either cannot be
// written, both keep their old bytes and platform::EErrorArchivo (a vcl::EFileError with the
// system's reason) is raised.
QStringList EscribirLista(const QString& carpeta, const QString& codigo, const QList<tEntradaLista>& entradas);
// Writes both user files of a language as an empty list (the byte-order mark alone), in the
// same way.
void EscribirListaVacia(const QString& carpeta, const QString& codigo);
// Copies each factory file of the language to carpetaComun when the factory editing-order
// file exists and no file of that name is there yet. A failed copy is ignored.
void CopiarListasFabrica(const QString& carpetaARC, const QString& carpetaComun, const QString& codigo);
// The whole seeding of one language: the factory copies, then, when the language still has
// no user editing-order file, the empty pair. True when the user editing-order file was there
// after copying (the list is to be loaded from it); false when the empty pair was written.
bool SembrarListas(const QString& carpetaARC, const QString& carpetaComun, const QString& codigo);

// A list held in memory in editing order, as the list editor keeps it.
class ListaReemplazo {
public:
    QList<tEntradaLista> Entradas;

    // Reads the user's editing-order file of the language.
    static ListaReemplazo Cargar(const QString& carpeta, const QString& codigo);
    // Rewrites both files of the language; returns the originals that could not be stored.
    QStringList Guardar(const QString& carpeta, const QString& codigo) const;

    // Index of the first entry whose original equals texto exactly; -1 when there is none.
    int BuscarEntrada(const QString& texto) const;
    QStringList LineasEdicion() const;
    QStringList LineasAplicacion() const;
};
