#pragma once
// The RTF control words the rich-text reader acts on, and what each one means for the text.
#include <string_view>

namespace platform {

enum class AccionRTF {
    Ninguna,        // formatting or unknown: no effect on the text
    Destino,        // starts a destination whose content is not text (skipped)
    TablaFuentes,   // \fonttbl
    Caracter,       // inserts the character `caracter`
    Parrafo,        // \par, \sect, \page: ends a paragraph
    Linea,          // \line: a line break inside the paragraph
    Celda,          // \cell, \nestcell: ends a table cell
    Fila,           // \row, \nestrow: ends a table row
    Unicode,        // \uN
    SaltoUnicode,   // \ucN
    Binario,        // \binN
    Fuente,         // \fN
    FuenteDefecto,  // \deffN
    Normal,         // \plain: back to the default font
    PaginaAnsi,     // \ansicpgN
    JuegoAnsi,      // \ansi
    JuegoMac,       // \mac
    JuegoPc,        // \pc
    JuegoPca,       // \pca
    JuegoFuente,    // \fcharsetN (font table)
    PaginaFuente,   // \cpgN (font table)
    Upr,            // \upr: ANSI and Unicode versions of the same content
    Ud,             // \ud: the Unicode version inside \upr
};

struct PalabraRTF {
    AccionRTF accion = AccionRTF::Ninguna;
    char16_t caracter = 0;
};

// What a control word (its letters, without the backslash and parameter) does.
PalabraRTF ClasificarPalabraRTF(std::string_view palabra);

}  // namespace platform
