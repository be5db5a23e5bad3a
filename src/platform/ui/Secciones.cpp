/*
 * Builds the colour sections of the dial and the sliders from Windows colour values. The values
 * are converted with ColorWindows, where blue is the high byte.
 */
#include "platform/ui/Secciones.h"

#include "platform/ui/Colores.h"

namespace ui {

QVector<TSeccionEscala> SeccionesVolumen() {
    const quint32 colores[10] = {0x0000FF, 90367, 172543, 55807, 0x00FFFF,
                                 131052,   131024, 130988, 130947, 0x00FF00};
    QVector<TSeccionEscala> secciones;
    for (int i = 0; i < 10; ++i)
        secciones.append({i * 10.0, i == 9 ? 100.0 : i * 10.0 + 10.0, ColorWindows(colores[i], 125)});
    return secciones;
}

QVector<TSeccionEscala> SeccionesDeslizador() {
    // From the centre outwards: one section per unit beyond the middle one.
    const quint32 colores[9] = {130947, 130988, 131024, 131052, 0x00FFFF, 55807, 172543, 90367, 0x0000FF};
    QVector<TSeccionEscala> secciones;
    secciones.append({-1, 1, ColorWindows(0x00FF00, 200)});
    for (int i = 0; i < 9; ++i) {
        const QColor c = ColorWindows(colores[i], 200);
        // Each colour is used for a mirrored pair of sections: i = 0 gives 1 to 2 and -2 to -1,
        // and i = 8 gives 9 to 10 and -10 to -9.
        secciones.append({1.0 + i, 2.0 + i, c});
        secciones.append({-2.0 - i, -1.0 - i, c});
    }
    return secciones;
}

}  // namespace ui
