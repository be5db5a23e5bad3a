#pragma once
// The string handed to espeak-ng for a spoken text: espeak-ng's own SSML (flat <prosody>
// runs, <break>, <say-as>) in UTF-8, and for each of its code points the spoken-text
// position it came from, so that espeak-ng's event positions (1-based code points of this
// string) lead back to the caller's text.
#include "platform/speech/TextoHablado.h"

#include <string>
#include <vector>

namespace platform::speech {

// espeak-ng's parameters for a prosody: words per minute 175 x 3^(rate/10), at least 80;
// pitch 50 + 5 x pitch on espeak-ng's 0..100 scale; volume as it is.
int PalabrasPorMinuto(int velocidad);
int TonoEspeak(int tono);

struct EntradaEspeak {
    std::string utf8;
    std::vector<int> posicion;   // per code point: spoken-text position, -1 for markup
    Prosodia base;               // set through espeak-ng's parameters before speaking

    // The spoken-text position for espeak-ng's 1-based text position; -1 when none.
    int PosicionTexto(int posicionEspeak) const;
};

// Builds the input for the spoken text [desde, hasta) (hasta -1: to the end), with the
// pauses inside it and at its end.
EntradaEspeak ConstruirEntrada(const TextoHablado& texto, int desde = 0, int hasta = -1);

}  // namespace platform::speech
