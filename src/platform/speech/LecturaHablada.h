#pragma once
// The text of one Speak call as the engine goes through it. The markup is read a piece at a
// time as the speech needs it, so speech starts at once on a text of any size and only the
// part read so far is held as spoken text. The engine's worker takes the pieces; a sentence
// skip on the GUI thread may read ahead; both go through the lock of this object.
#include "platform/speech/EntradaEspeak.h"
#include "platform/speech/MarcadoSapi.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::speech {

// A piece ends at the first sentence start this many units after its beginning...
inline constexpr int PiezaMinima = 200;
// ...or, in a text without sentence ends, at white space near this many units.
inline constexpr int PiezaMaxima = 4000;

struct PiezaHablada {
    int desde = 0;   // spoken-text range [desde, hasta)
    int hasta = 0;
    EntradaEspeak entrada;
    bool ultima = false;   // nothing follows it
};

struct DestinoSalto {
    int saltadas = 0;   // sentences actually skipped
    bool fin = false;   // past the last sentence
    int desde = 0;      // where speech goes on (when not past the end)
};

// A text made ready on the engine's worker just before it is spoken, so that the caller of
// Speak never waits for a long text: `cuerpo` is well-formed speech markup that stands
// between `apertura` (start tags) and `cierre` (the matching end tags). It is read as if the
// three were one string, without joining them: positions count apertura's units first.
struct HablaPreparada {
    QString apertura;
    QString cuerpo;
    QString cierre;
    bool rehusada = false;   // the text is refused: nothing is spoken
};
using PrepararHabla = std::function<HablaPreparada()>;

class LecturaHablada {
public:
    // The markup has been checked (SpVoice::Speak refuses malformed markup first).
    LecturaHablada(const QString& fuente, bool esMarcado);
    // Prepared by `preparar` on the first reading (on the worker); what it raises counts as
    // a refusal.
    explicit LecturaHablada(PrepararHabla preparar);

    // True once the preparation has refused the text.
    bool Rehusada();

    // The next piece from spoken-text position desde; nothing when the text is spoken.
    std::optional<PiezaHablada> Siguiente(int desde);
    // The word around spoken-text position i as a range of the source (TextoHablado::PalabraEn).
    void PalabraEn(int i, int& inicioFuente, int& largoFuente);
    // The sentence n sentences away from the one holding spoken-text position posicion.
    DestinoSalto Saltar(int posicion, int n);

    // True when spoken-text position i, already read, is white space.
    bool EsBlanco(int i);

    // What has been read so far (tests).
    TextoHablado Leido();

private:
    void Preparar();  // lock held
    bool LeerMas();   // lock held; false at the end of the source

    std::mutex mutex_;
    PrepararHabla preparar_;
    std::unique_ptr<LectorMarcado> lector_;
    int desplazamiento_ = 0;   // units of the caller's string before the source read
    bool rehusada_ = false;
    TextoHablado texto_;
    BuscadorOraciones buscador_;
    std::vector<int> oraciones_;
    bool roto_ = false;
};

}  // namespace platform::speech
