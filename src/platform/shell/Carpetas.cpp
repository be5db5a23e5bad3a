#include "platform/shell/Carpetas.h"

#include <QDir>

namespace platform {

namespace {

QString Entorno(const char* nombre) {
    return qEnvironmentVariable(nombre);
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

QString CarpetaARCForzada() {
    QString ruta = Entorno("PARLOMIR_ARC");
    if (!ruta.isEmpty() && !ruta.endsWith(u'/')) ruta += u'/';
    return ruta;
}

bool ForzarDirectorios(const QString& ruta) {
    return QDir().mkpath(ruta);
}

}  // namespace platform
