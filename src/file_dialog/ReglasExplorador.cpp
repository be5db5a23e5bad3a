/*
 * String and size rules with no window or file access: mask splitting, extension finding, name
 * completion and checking, relative names, result paths and the dialog's size.
 */
#include "file_dialog/ReglasExplorador.h"

#include <algorithm>

namespace explorador {

const QStringList& NombresFormatoWav() {
    // Fixed texts; the blanks line the numbers up in the box.
    static const QStringList nombres = {
        QStringLiteral("  8  kHz -   8  Bit"), QStringLiteral("  8  kHz - 16  Bit"),
        QStringLiteral("11  kHz -   8  Bit"),  QStringLiteral("11  kHz - 16  Bit"),
        QStringLiteral("12  kHz -   8  Bit"),  QStringLiteral("12  kHz - 16  Bit"),
        QStringLiteral("16  kHz -   8  Bit"),  QStringLiteral("16  kHz - 16  Bit"),
        QStringLiteral("22  kHz -   8  Bit"),  QStringLiteral("22  kHz - 16  Bit"),
        QStringLiteral("24  kHz -   8  Bit"),  QStringLiteral("24  kHz - 16  Bit"),
        QStringLiteral("32  kHz -   8  Bit"),  QStringLiteral("32  kHz - 16  Bit"),
        QStringLiteral("44  kHz -   8  Bit"),  QStringLiteral("44  kHz - 16  Bit"),
        QStringLiteral("48  kHz -   8  Bit"),  QStringLiteral("48  kHz - 16  Bit"),
    };
    return nombres;
}

QStringList PatronesMascara(const QString& mascara) {
    return mascara.split(QLatin1Char(';'), Qt::SkipEmptyParts);
}

QString ExtensionNombre(const QString& nombre) {
    const int barra = nombre.lastIndexOf(QLatin1Char('/'));
    const int punto = nombre.lastIndexOf(QLatin1Char('.'));
    // A dot before the last "/" belongs to a folder: "dir.v2/take" has no extension, while ".cfg"
    // is all extension.
    if (punto < 0 || punto < barra) return QString();
    return nombre.mid(punto);
}

QString CompletarNombre(const QString& nombre, const QString& mascara) {
    if (nombre.isEmpty() || !ExtensionNombre(nombre).isEmpty()) return nombre;
    // "take" under "*.wav" becomes "take.wav"; under "*.wav;*.mp3" it is returned as it is.
    if (mascara.contains(QLatin1Char(';'))) return nombre;
    QString patron = mascara;
    return patron.replace(QLatin1Char('*'), nombre);
}

bool NombreValido(const QString& nombre, const QString& mascara) {
    const QString extension = ExtensionNombre(nombre);
    if (extension.isEmpty()) return false;
    // "take.WAV" gives "*.WAV", which matches the pattern "*.wav".
    const QString buscado = QLatin1Char('*') + extension;
    const QStringList patrones = PatronesMascara(mascara);
    return std::any_of(patrones.begin(), patrones.end(), [&](const QString& p) {
        return p.compare(buscado, Qt::CaseInsensitive) == 0;
    });
}

bool NombreRelativo(const QString& nombre) {
    if (nombre.startsWith(QLatin1Char('/'))) return false;
    // With no "/", lastIndexOf gives -1, so the whole name is checked; "sub/" leaves an empty last
    // part and is refused.
    const QString ultima = nombre.mid(nombre.lastIndexOf(QLatin1Char('/')) + 1);
    return !ultima.isEmpty() && ultima != QLatin1String(".") && ultima != QLatin1String("..");
}

QString RutaResultado(const QString& carpeta, const QString& nombre) {
    QString ruta = carpeta;
    if (!ruta.endsWith(QLatin1Char('/'))) ruta += QLatin1Char('/');
    return ruta + nombre;
}

QSize TamanoDialogo(int ancho, int alto, const QSize& areaTrabajo, const QSize& minimo) {
    // A 900 by 800 request on a 1280 by 720 area with a minimum of 400 by 300 gives 900 by 704;
    // the minimum wins over the work area.
    const int w = std::min(ancho, areaTrabajo.width() - 16);
    const int h = std::min(alto, areaTrabajo.height() - 16);
    return QSize(std::max(w, minimo.width()), std::max(h, minimo.height()));
}

}  // namespace explorador
