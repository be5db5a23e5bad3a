/*
 * Maps each speech state to how the main page's controls stand, and picks Stop's next step from
 * the meter and the pause button.
 */
#include "speech/HablaEstado.h"

#include "speech/ControlesVoz.h"

tControlesHabla ControlesHabla(tEstadoHabla estado) {
    const bool reposo = estado == tEstadoHabla::Reposo;
    tControlesHabla c;
    c.AceptaArchivos = reposo;
    c.VozHabilitado = reposo;
    c.SaltosVisibles = !reposo;
    // The jump buttons stay enabled while idle, though hidden then; only a pause disables them.
    c.SaltosHabilitados = estado != tEstadoHabla::Pausado;
    c.HablarVisible = reposo;
    c.DetenerHabilitado = !reposo;
    c.PausarHabilitado = !reposo;
    c.PausarPulsado = estado == tEstadoHabla::Pausado;
    c.ArchivoHabilitado = reposo;
    c.Foco = reposo ? QStringLiteral("mTexto") : QStringLiteral("sctsPrincipal");
    c.MemoBloqueado = !reposo;
    c.TextoAyudaHabilitado = reposo;
    c.RellenoVolumen = ColorWindows(reposo ? ColorDialReposo : ColorDialHablando);
    c.ValoresHabilitados = reposo;
    return c;
}

tPasoDetener PasoDetener(double valorMedidor, bool pausarPulsado) {
    // Any reading above 0, even a fraction, keeps Stop waiting.
    if (valorMedidor > 0) return tPasoDetener::EsperarMedidor;
    return pausarPulsado ? tPasoDetener::ReanudarYPurgar : tPasoDetener::Purgar;
}
