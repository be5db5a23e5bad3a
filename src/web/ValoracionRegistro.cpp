/*
 * Reads and writes the stars sent for a version as an integer in an INI file under the per-user
 * application-data folder, with one key per version.
 */
#include "web/ValoracionRegistro.h"

#include "platform/shell/Carpetas.h"
#include "platform/text/IniFile.h"
#include "platform/vcl/Excepciones.h"

QString CarpetaRegistroValoracion() {
    return CarpetaEspecial(QStringLiteral("AppData")) + QStringLiteral("KVZ/");
}

QString ArchivoRegistroValoracion() {
    return CarpetaRegistroValoracion() + QStringLiteral("Config.kvz");
}

QString ClaveRegistroValoracion(const QString& version) {
    // The version ends the key, so each new version starts unrated.
    return QStringLiteral("2109E9B8-7EF7-4BC2-93F1-5A3D1C02A7B7-") + version;
}

int LeerRegistroValoracion(const QString& version) {
    // Reading creates the folder too; a missing file or key yields 0.
    platform::ForzarDirectorios(CarpetaRegistroValoracion());
    const platform::IniFile registro(ArchivoRegistroValoracion());
    return registro.ReadInteger(SeccionConfig, ClaveRegistroValoracion(version), 0);
}

bool GuardarRegistroValoracion(int valor, QString* error, const QString& version) {
    const QString carpeta = CarpetaRegistroValoracion();
    if (!platform::ForzarDirectorios(carpeta)) {
        if (error) *error = QStringLiteral("Unable to create the folder %1").arg(carpeta);
        return false;
    }
    try {
        platform::IniFile registro(ArchivoRegistroValoracion());
        registro.WriteInteger(SeccionConfig, ClaveRegistroValoracion(version), valor);
    } catch (const vcl::Exception& e) {
        // Write failures arrive as vcl exceptions, and their message becomes the reason.
        if (error) *error = e.Message();
        return false;
    }
    return true;
}
