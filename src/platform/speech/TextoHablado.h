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

// Where a piece of the spoken text comes from. A run of text is copied unit for unit
// (largoFuente 0: unit texto + k comes from fuente + k); the one or two units of a
// character reference all come from the whole reference [fuente, fuente + largoFuente).
struct Procedencia {
    int texto = 0;
    int fuente = 0;
    int largoFuente = 0;
};

struct TextoHablado {
    QString fuente;                      // the string given to Speak
    QString texto;                       // what is spoken: tags removed, entities read
    std::vector<Procedencia> procedencias;   // in text order, the first at 0
    std::vector<Tramo> tramos;

    // Where spoken unit i starts and ends in fuente.
    int Origen(int i) const;
    int OrigenFin(int i) const;

    // The word (or run of symbols) around spoken-text position i, as a range of fuente:
    // start and length in code units. A position on white space moves to the next word.
    void PalabraEn(int i, int& inicioFuente, int& largoFuente) const;
    // True when spoken-text position i is white space, which starts no word.
    bool EsBlanco(int i) const;
    // Start positions (in texto) of the sentences, the first one included.
    std::vector<int> InicioOraciones() const;
};

// Finds the sentence starts of a spoken text that grows at its end: each call goes on
// where the last one stopped, so the whole text is looked at once.
class BuscadorOraciones {
public:
    void Avanzar(const QString& texto, std::vector<int>& inicios);

private:
    int i_ = 0;
    bool primera_ = true;       // no sentence found yet
    bool enFin_ = false;        // in a run of full stops (and closing quotes after them)
    bool finPendiente_ = false; // such a run was followed by white space
    int saltos_ = 0;            // line feeds in the current white space
};

}  // namespace platform::speech
