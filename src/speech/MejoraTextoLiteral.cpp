/*
 * Runs each list entry over the memo text with BuscarPalabra. At every whole-word hit it rebuilds
 * the text with ReemplazarEn and moves the selection, so it serves as the reference for
 * MejorarTexto.
 */
#include "speech/MejoraTextoLiteral.h"

tResultadoMejora MejorarTextoLiteral(const QString& texto, int inicioSeleccion, int longitudSeleccion,
                                     const QList<tEntradaLista>& entradas, bool acotar) {
    tResultadoMejora res;
    res.Texto = texto;
    res.Seleccion = {inicioSeleccion, longitudSeleccion};
    for (const tEntradaLista& entrada : entradas) {
        const QString& N = entrada.Original;
        const QString& R = entrada.Reemplazo;
        const int n = int(N.size());
        int finInsertado = 0;
        tResultadoBusqueda r = BuscarPalabra(res.Texto, 1, N, entrada.MayMin);
        while (r.Encontrado) {
            // Example: original "tv", replacement "the tv" put in at p. The inner "tv" ends at p +
            // 6, which equals finInsertado, so it is skipped.
            const bool dentroDeLoInsertado = acotar && r.Posicion + n <= finInsertado;
            if (r.Valida && !dentroDeLoInsertado) {
                res.Texto = ReemplazarEn(res.Texto, N, R, r.Posicion);
                res.Seleccion = MoverSeleccion(res.Seleccion, r.Posicion, n, int(R.size()));
                finInsertado = r.Posicion + int(R.size());
                ++res.Reemplazos;
            }
            r = BuscarPalabra(res.Texto, r.Posicion + 2, N, entrada.MayMin);
        }
    }
    return res;
}
