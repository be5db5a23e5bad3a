#pragma once
// The main page while speaking: which controls the speech state changes, and the steps of Stop.
#include <QColor>
#include <QString>

enum class tEstadoHabla { Reposo, Hablando, Pausado };

// How the main page's controls stand in one state. Entering the speaking state sets them in
// the order of the fields; going back to idle sets them in the same order, except that the
// dial gets its fill colour before it is enabled (see the window's end-of-stream handler).
struct tControlesHabla {
    bool AceptaArchivos;         // file drops on sctsPrincipal
    bool VozHabilitado;          // scbVoz
    bool SaltosVisibles;         // scbAnterior, scbSiguiente
    bool SaltosHabilitados;      // scbAnterior, scbSiguiente
    bool HablarVisible;          // scbHablar
    bool DetenerHabilitado;      // scbDetener
    bool PausarHabilitado;       // scbPausar
    bool PausarPulsado;          // scbPausar Down (setting it runs no click handler)
    bool ArchivoHabilitado;      // scbGuardar, scbNuevo, scbImportar
    QString Foco;                // control that gets the keyboard focus: "sctsPrincipal" or "mTexto"
    bool MemoBloqueado;          // mTexto cursor crNo (Qt::ForbiddenCursor) instead of crDefault
    bool TextoAyudaHabilitado;   // scbTextoAyuda
    QColor RellenoVolumen;       // FillColor of scgpdVolumen
    bool ValoresHabilitados;     // scgpdVolumen, scgpsVelocidad, scgpsTono
    bool operator==(const tControlesHabla&) const = default;
};

tControlesHabla ControlesHabla(tEstadoHabla estado);

// What Stop does next, asked again after every round of pending messages:
// wait while the meter still reads more than 0 (its Tag holds 69 meanwhile, so it only falls),
// then resume a paused speech before purging it, or purge at once.
enum class tPasoDetener { EsperarMedidor, Purgar, ReanudarYPurgar };
tPasoDetener PasoDetener(double valorMedidor, bool pausarPulsado);
