/*
 * Maps the letters of an RTF control word to what the rich-text reader does with it, through one
 * lookup table that is built on first use and shared by every later call. CrearTabla fills the
 * table from fixed lists of skipped destinations, structural marks and single characters.
 * ClasificarPalabraRTF answers each query from it, and a word that is not in the table comes back
 * as AccionRTF::Ninguna, so formatting words and unknown words leave the text alone.
 */
#include "platform/documents/PalabrasRTF.h"

#include <string>
#include <unordered_map>

namespace platform {

namespace {

using Tabla = std::unordered_map<std::string_view, PalabraRTF>;

// The keys are string_views of string literals, which live for the whole program, so no key ever
// points into freed memory.
Tabla CrearTabla() {
    Tabla t;
    // Both helpers assign through operator[], so a word listed twice keeps its last entry instead
    // of failing; accion leaves caracter at 0.
    auto accion = [&t](std::string_view p, AccionRTF a) { t[p] = PalabraRTF{a, 0}; };
    auto caracter = [&t](std::string_view p, char16_t c) { t[p] = PalabraRTF{AccionRTF::Caracter, c}; };

    // Destinations that hold no text of the document body: tables, document information,
    // pictures and objects, headers and footers, notes, field instructions, list numbers
    // already given by paragraph formatting, shapes and the old drawing objects.
    for (std::string_view p : {
             "colortbl", "stylesheet", "info", "pict", "object", "objdata", "objclass", "objname",
             "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
             "footnote", "annotation", "atnid", "atnauthor", "atndate", "atnicn", "atnref",
             "atntime", "atrfstart", "atrfend", "fldinst", "listtext", "pntext", "pntxta", "pntxtb",
             "pn", "nonesttables", "nonshppict", "shppict", "shp", "shpinst", "shprslt", "sp", "sn",
             "sv", "shptxt", "do", "dptxbxtext", "txe", "xe", "tc", "rxe", "template", "comment",
             "title", "subject", "author", "operator", "keywords", "doccomm", "company", "manager",
             "category", "creatim", "revtim", "printim", "buptim", "hlinkbase", "ftnsep", "ftnsepc",
             "ftncn", "aftnsep", "aftnsepc", "aftncn", "bkmkstart", "bkmkend", "falt", "fontemb",
             "fontfile", "file", "filetbl", "revtbl", "rsidtbl", "listtable", "listoverridetable",
             "list", "listoverride", "listlevel", "levelnumbers", "leveltext", "listname",
             "latentstyles", "themedata", "colorschememapping", "datastore", "xmlnstbl",
             "generator", "userprops", "docvar", "private", "passwordhash", "pgdsctbl",
             "protusertbl", "mmathPr", "wgrffmtfilter", "panose", "blipuid", "picprop",
             "datafield", "formfield", "ffdeftext", "ffformat", "ffhelptext", "ffstattext",
             "ffentrymcr", "ffexitmcr", "ffname", "ffl", "fchars", "lchars", "background",
             "stylesheet", "keycode", "oldcprops", "oldpprops", "oldsprops", "oldtprops",
             "pgdsc", "nesttableprops", "mhtmltag", "htmltag", "xmlopen", "xmlclose",
             "xmlattrname", "xmlattrvalue", "factoidname", "docfmt", "printerdata"})
        accion(p, AccionRTF::Destino);
    // The font table has its own action rather than being skipped like the destinations above, so
    // words inside it such as \fcharset and \cpg still reach the reader.
    accion("fonttbl", AccionRTF::TablaFuentes);

    // Paragraph, section and page ends share one action, so each one yields the same line end.
    accion("par", AccionRTF::Parrafo);
    accion("sect", AccionRTF::Parrafo);
    accion("page", AccionRTF::Parrafo);
    accion("line", AccionRTF::Linea);
    accion("cell", AccionRTF::Celda);
    accion("nestcell", AccionRTF::Celda);
    accion("row", AccionRTF::Fila);
    accion("nestrow", AccionRTF::Fila);
    accion("u", AccionRTF::Unicode);
    accion("uc", AccionRTF::SaltoUnicode);
    accion("bin", AccionRTF::Binario);
    accion("f", AccionRTF::Fuente);
    accion("deff", AccionRTF::FuenteDefecto);
    accion("plain", AccionRTF::Normal);
    accion("ansicpg", AccionRTF::PaginaAnsi);
    accion("ansi", AccionRTF::JuegoAnsi);
    accion("mac", AccionRTF::JuegoMac);
    accion("pc", AccionRTF::JuegoPc);
    accion("pca", AccionRTF::JuegoPca);
    accion("fcharset", AccionRTF::JuegoFuente);
    accion("cpg", AccionRTF::PaginaFuente);
    accion("upr", AccionRTF::Upr);
    accion("ud", AccionRTF::Ud);

    // These words take no parameter and each stands for one character, for example \ldblquote for
    // U+201C.
    caracter("tab", u'\t');
    caracter("emdash", u'\u2014');
    caracter("endash", u'\u2013');
    caracter("bullet", u'\u2022');
    caracter("lquote", u'\u2018');
    caracter("rquote", u'\u2019');
    caracter("ldblquote", u'\u201C');
    caracter("rdblquote", u'\u201D');
    caracter("emspace", u'\u2003');
    caracter("enspace", u'\u2002');
    caracter("qmspace", u'\u2005');
    caracter("zwj", u'\u200D');
    caracter("zwnj", u'\u200C');
    caracter("zwbo", u'\u200B');
    caracter("ltrmark", u'\u200E');
    caracter("rtlmark", u'\u200F');
    return t;
}

}  // namespace

PalabraRTF ClasificarPalabraRTF(std::string_view palabra) {
    // A function-local static is initialised once, on the first call, and C++ makes that
    // initialisation thread-safe.
    static const Tabla tabla = CrearTabla();
    const auto it = tabla.find(palabra);
    return it == tabla.end() ? PalabraRTF{} : it->second;
}

}  // namespace platform
