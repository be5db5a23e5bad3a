/*
 * Loads the file browser's icons from its compiled resources and chooses one per file-system
 * entry. Resources are registered once, on the first call to IniciarRecursos or Imagen.
 * Directories get drive, home or folder icons, and files are matched by lower-cased suffix or by
 * the thumbnail module's image check.
 */
#include "file_dialog/IconosArchivo.h"

#include "file_dialog/Miniaturas.h"

#include <QDir>
#include <QFileInfo>

// Kept outside the namespace, since Q_INIT_RESOURCE cannot be used inside one.
static void IniciarRecursosExplorador() {
    Q_INIT_RESOURCE(explorador);
}

namespace explorador {

void IniciarRecursos() {
    // The function-local static runs the registration exactly once, even if several threads call
    // it at once.
    static const bool hecho = (IniciarRecursosExplorador(), true);
    (void)hecho;
}

QIcon Imagen(const QString& nombre) {
    IniciarRecursos();
    // Names map to SVG files, so a missing name gives an empty icon rather than an error.
    return QIcon(QStringLiteral(":/explorador/%1.svg").arg(nombre));
}

QIcon TIconosArchivo::icon(IconType tipo) const {
    switch (tipo) {
    case Computer:
    case Drive:
    case Network: return Imagen(QStringLiteral("disco"));
    case Desktop:
    case Folder: return Imagen(QStringLiteral("carpeta"));
    case File:
    case Trashcan: break;
    }
    // File, Trashcan and any value outside the enum all get the generic file icon.
    return Imagen(QStringLiteral("archivo"));
}

QIcon TIconosArchivo::icon(const QFileInfo& info) const {
    if (info.isDir()) {
        // Root is checked before home, so a home folder at the root shows the drive icon.
        if (info.isRoot()) return Imagen(QStringLiteral("disco"));
        if (info.absoluteFilePath() == QDir::homePath()) return Imagen(QStringLiteral("casa"));
        return Imagen(QStringLiteral("carpeta"));
    }
    static const QStringList sonidos = {QStringLiteral("wav"), QStringLiteral("mp3"), QStringLiteral("mid"),
                                        QStringLiteral("midi"), QStringLiteral("wma"), QStringLiteral("ogg"),
                                        QStringLiteral("flac"), QStringLiteral("opus"), QStringLiteral("m4a")};
    static const QStringList textos = {QStringLiteral("txt"), QStringLiteral("doc"), QStringLiteral("docx"),
                                       QStringLiteral("docm"), QStringLiteral("rtf"), QStringLiteral("odt"),
                                       QStringLiteral("pdf"), QStringLiteral("ini"), QStringLiteral("md")};
    const QString sufijo = info.suffix().toLower();
    if (sonidos.contains(sufijo)) return Imagen(QStringLiteral("sonido"));
    if (textos.contains(sufijo)) return Imagen(QStringLiteral("texto"));
    // Checked after sounds and texts, so those suffixes win over the image test.
    if (TMiniaturas::EsImagen(info.fileName())) return Imagen(QStringLiteral("imagen"));
    return Imagen(QStringLiteral("archivo"));
}

}  // namespace explorador
