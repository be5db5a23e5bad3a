#pragma once
// Replacing several files together, so that they never disagree: all of them take their
// new bytes, or none does.
#include "platform/files/ErrorArchivo.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace platform {

struct tContenidoArchivo {
    QString ruta;
    QByteArray bytes;
};

// Every file is first written whole under a temporary name beside its target; only when
// all are complete does each take its name, in list order. When one cannot, the files
// already replaced get their old bytes back (or are removed again when they did not exist
// before). On any failure every file keeps its old bytes, no temporary file is left and
// EErrorArchivo is raised with the system's reason.
void ReemplazarArchivos(const QList<tContenidoArchivo>& archivos);

}  // namespace platform
