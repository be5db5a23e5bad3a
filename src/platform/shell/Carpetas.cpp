/*
 * Finds the program's data folders from environment variables, falling back to XDG defaults under
 * the home folder, and finds the ARC data folder by trying an override, the build tree and the
 * installed layout in turn.
 */
#include "platform/shell/Carpetas.h"

#include <QDir>
#include <QFileInfo>

#ifndef PARLOMIR_ARC_INSTALADA
// Relative to the program folder; a build may define another path.
#define PARLOMIR_ARC_INSTALADA "../share/parlomir/ARC"
#endif

namespace platform {

namespace {

QString Entorno(const char* nombre) {
    return qEnvironmentVariable(nombre);
}

QString CarpetaARCForzada() {
    QString ruta = Entorno("PARLOMIR_ARC");
    // The trailing slash lets callers append file names directly; e.g. /opt/arc becomes /opt/arc/.
    if (!ruta.isEmpty() && !ruta.endsWith(u'/')) ruta += u'/';
    return ruta;
}

}  // namespace

QString CarpetaDatosUsuario() {
    QString ruta = Entorno("PARLOMIR_APPDATA");
    if (ruta.isEmpty()) ruta = Entorno("XDG_CONFIG_HOME");
    if (ruta.isEmpty()) ruta = QDir::homePath() + QStringLiteral("/.config");
    return ruta;
}

QString CarpetaDatosComunes() {
    QString ruta = Entorno("PARLOMIR_COMMON_APPDATA");
    if (ruta.isEmpty()) ruta = Entorno("XDG_DATA_HOME");
    if (ruta.isEmpty()) ruta = QDir::homePath() + QStringLiteral("/.local/share");
    return ruta;
}

QString CarpetaARCPrograma(const QString& carpetaPrograma) {
    const QString forzada = CarpetaARCForzada();
    if (!forzada.isEmpty()) return forzada;
    // carpetaPrograma must end in "/", so /x/bin/ gives /x/bin/../ARC/.
    const QString arbolCompilacion = carpetaPrograma + QStringLiteral("../ARC/");
    if (QFileInfo(arbolCompilacion).isDir()) return arbolCompilacion;
    const QString instalada = carpetaPrograma + QLatin1String(PARLOMIR_ARC_INSTALADA "/");
    if (QFileInfo(instalada).isDir()) return instalada;
    // Neither exists: the build-tree name, so that a missing file names a plausible place.
    return arbolCompilacion;
}

bool ForzarDirectorios(const QString& ruta) {
    return QDir().mkpath(ruta);
}

}  // namespace platform
