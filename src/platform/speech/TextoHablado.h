#pragma once
// The text of one Speak call once its speech markup is read: what is spoken, where each
// spoken character stands in the string handed to Speak, and the runs of text that share
// one volume, rate and pitch. Positions of the spoken text are indexes into `texto`;
// positions in the caller's string are UTF-16 code units, markup included.
#include <QString>
#include <vector>

namespace platform::speech {

struct Prosodia {
    int volumen = 100;   // 0..100
    int velocidad = 0;   // rate, -10..10
    int tono = 0;        // pitch, -10..10
    bool operator==(const Prosodia&) const = default;
};

struct Tramo {
    int inicio = 0;        // spoken-text range [inicio, fin)
    int fin = 0;
    Prosodia prosodia;
    bool deletrear = false;
    int silencioMs = 0;    // > 0: a pause of that length, no text
};

struct TextoHablado {
    QString fuente;                 // the string given to Speak
    QString texto;                  // what is spoken: tags removed, entities read
    std::vector<int> origen;        // per unit of texto: where it starts in fuente
    std::vector<int> origenFin;     // per unit of texto: where it ends in fuente
    std::vector<Tramo> tramos;

    // The word (or run of symbols) around spoken-text position i, as a range of fuente:
    // start and length in code units. A position on white space moves to the next word.
    void PalabraEn(int i, int& inicioFuente, int& largoFuente) const;
    // True when spoken-text position i is white space, which starts no word.
    bool EsBlanco(int i) const;
    // Start positions (in texto) of the sentences, the first one included.
    std::vector<int> InicioOraciones() const;
};

}  // namespace platform::speech
