#pragma once
// Reads the speech markup of the Windows speech API: <volume level>, <rate absspeed|speed>,
// <pitch absmiddle|middle>, <silence msec>, <spell>, <context id>, any other tag (kept for
// nesting, otherwise ignored), comments, processing instructions, CDATA sections, entities
// and character references. Text outside the tags is spoken. Markup that is not well formed
// raises vcl::Exception. Every reading is linear in the length of the text: text between
// tags is taken in runs, and the text can be read a piece at a time as speech needs it.
#include "platform/speech/TextoHablado.h"

#include <QStringView>

#include <memory>
#include <optional>

namespace platform::speech {

// True when the speech API would read the string as markup: it begins with "<" (after
// white space).
bool PareceMarcado(const QString& fuente);

// True when the text names an element of the markup the reader understands (volume, rate,
// pitch, silence, spell, context) in a start or end tag, in any letter case.
bool NombraEtiquetaConocida(QStringView texto);

struct FalloMarcado {
    int posicion = 0;   // in the string read, UTF-16 code units
    QString motivo;     // what is wrong, in English
    QString Mensaje() const;
};

// The first fault of the markup, or nothing when it is well formed. Builds nothing.
std::optional<FalloMarcado> ComprobarMarcado(const QString& fuente);

// Reads a markup string (or, with esMarcado false, plain text) a piece at a time into a
// spoken text that grows at its end.
class LectorMarcado {
public:
    LectorMarcado(const QString& fuente, bool esMarcado, const Prosodia& base = {});
    ~LectorMarcado();
    LectorMarcado(const LectorMarcado&) = delete;
    LectorMarcado& operator=(const LectorMarcado&) = delete;

    // Reads on until `texto` (always the same object, which the first call sets up) has
    // grown by at least `unidades` units or the source is read to its end. Raises
    // vcl::Exception for markup that is not well formed.
    void Leer(TextoHablado& texto, int unidades);
    bool Terminado() const;

private:
    std::unique_ptr<class Lector> lector_;
};

// Reads the whole of fuente at once.
TextoHablado AnalizarMarcado(const QString& fuente, bool esMarcado, const Prosodia& base = {});

}  // namespace platform::speech
