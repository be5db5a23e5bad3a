/*
 * Hands out the text of one speech in pieces. Siguiente ends each piece at a sentence start at
 * least PiezaMinima units on. LeerMas reads 2,048 more units of markup only when no such end is
 * known yet, and passes the growing text to the sentence finder. A text built by PrepararHabla is
 * made ready on the first reading, and its enclosing tags give the body its base prosody. Every
 * public method takes mutex_, and Preparar and LeerMas run inside that lock.
 */
#include "platform/speech/LecturaHablada.h"

#include "platform/vcl/Excepciones.h"

#include <algorithm>

namespace platform::speech {

namespace {

// Units read at a time.
constexpr int UnidadesPorLectura = 2048;

}  // namespace

LecturaHablada::LecturaHablada(const QString& fuente, bool esMarcado)
    : lector_(std::make_unique<LectorMarcado>(fuente, esMarcado)) {
    texto_.fuente = fuente;
}

LecturaHablada::LecturaHablada(PrepararHabla preparar) : preparar_(std::move(preparar)) {}

// Runs once: afterwards either lector_ exists or rehusada_ is set. The enclosing tags are parsed
// around a single '.', and the prosody of that dot becomes the body's base; for example, an
// opening <rate absspeed="3"> gives velocidad 3.
void LecturaHablada::Preparar() {
    if (lector_ || rehusada_) return;
    HablaPreparada p;
    try {
        p = preparar_();
        if (!p.rehusada) {
            // The enclosing elements give the body its volume, rate and pitch.
            const TextoHablado dentro = AnalizarMarcado(p.apertura + u'.' + p.cierre, true);
            const Prosodia base = dentro.tramos.empty() ? Prosodia{} : dentro.tramos.front().prosodia;
            lector_ = std::make_unique<LectorMarcado>(p.cuerpo, true, base);
            // PalabraEn adds this length, because positions in the caller's string count
            // apertura's units first.
            desplazamiento_ = int(p.apertura.size());
            texto_.fuente = p.cuerpo;
        }
    } catch (...) {
        p.rehusada = true;
    }
    rehusada_ = p.rehusada;
    preparar_ = nullptr;   // lets go of what it held
}

bool LecturaHablada::Rehusada() {
    std::lock_guard lock(mutex_);
    return rehusada_;
}

bool LecturaHablada::LeerMas() {
    Preparar();
    // After a failed read, roto_ makes the next call return false, so the text ends where the
    // reader stopped.
    if (rehusada_ || roto_ || lector_->Terminado()) return false;
    try {
        lector_->Leer(texto_, UnidadesPorLectura);
    } catch (const vcl::Exception&) {
        // Checked before speaking; should the reader still stop, speech ends where it stopped.
        roto_ = true;
    }
    buscador_.Avanzar(texto_.texto, oraciones_);
    return true;
}

// Example: from desde 0 with sentence starts {0, 150, 320}, the first start past 200 is 320, so
// the piece is [0, 320).
std::optional<PiezaHablada> LecturaHablada::Siguiente(int desde) {
    std::lock_guard lock(mutex_);
    int hasta = -1;
    for (;;) {
        const auto siguiente = std::upper_bound(oraciones_.begin(), oraciones_.end(), desde + PiezaMinima);
        if (siguiente != oraciones_.end()) {
            hasta = *siguiente;
            break;
        }
        const int leido = static_cast<int>(texto_.texto.size());
        if (leido >= desde + PiezaMaxima) {
            // No sentence end for a long way: cut at white space, never inside a pair.
            hasta = desde + PiezaMaxima;
            // Looks back from desde + 4000 for the last white space after desde + 200; if there is
            // none, the cut stays at desde + 4000.
            for (int i = hasta; i > desde + PiezaMinima; --i) {
                if (texto_.texto.at(i - 1).isSpace()) {
                    hasta = i;
                    break;
                }
            }
            // A cut between a high and a low surrogate moves one unit on, so the pair stays in one
            // piece.
            if (hasta < leido && texto_.texto.at(hasta).isLowSurrogate()) ++hasta;
            break;
        }
        if (!LeerMas()) {
            hasta = leido;
            break;
        }
    }
    // Nothing is returned when desde is at or past the end of everything read.
    if (hasta <= desde) return std::nullopt;
    // The piece is the last one only when it reaches the end of what was read and no more can be
    // read.
    const bool ultima = hasta >= texto_.texto.size() && (roto_ || rehusada_ || lector_->Terminado());
    return PiezaHablada{desde, hasta, ConstruirEntrada(texto_, desde, hasta), ultima};
}

void LecturaHablada::PalabraEn(int i, int& inicioFuente, int& largoFuente) {
    std::lock_guard lock(mutex_);
    texto_.PalabraEn(i, inicioFuente, largoFuente);
    inicioFuente += desplazamiento_;
}

// Example: with sentence starts {0, 50, 120} and posicion 60, the current sentence is the second
// one. n = -5 clamps to the first sentence, with saltadas -1 and desde 0. n = 5 reads to the end,
// then gives fin with saltadas 1.
DestinoSalto LecturaHablada::Saltar(int posicion, int n) {
    std::lock_guard lock(mutex_);
    // Every sentence start up to the position is known once the text beyond it is read.
    while (texto_.texto.size() <= posicion && LeerMas()) {
    }
    int actual = 0;
    while (actual + 1 < static_cast<int>(oraciones_.size()) && oraciones_[actual + 1] <= posicion) ++actual;
    const int destino = actual + n;
    while (destino >= static_cast<int>(oraciones_.size()) && LeerMas()) {
    }
    DestinoSalto r;
    const int total = static_cast<int>(oraciones_.size());
    if (destino >= total) {
        r.saltadas = total - 1 - actual;
        r.fin = true;
        return r;
    }
    const int elegido = std::max(0, destino);
    r.saltadas = elegido - actual;
    r.desde = oraciones_[elegido];
    return r;
}

bool LecturaHablada::EsBlanco(int i) {
    std::lock_guard lock(mutex_);
    return texto_.EsBlanco(i);
}

TextoHablado LecturaHablada::Leido() {
    std::lock_guard lock(mutex_);
    return texto_;
}

}  // namespace platform::speech
