#pragma once
// The pictures of the file dialog: file and folder icons drawn for this program (they scale
// cleanly up to the largest icon view) and the images of the tool buttons and view menu.
#include <QAbstractFileIconProvider>
#include <QIcon>

namespace explorador {

class TIconosArchivo : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType tipo) const override;
    QIcon icon(const QFileInfo& info) const override;
};

// One picture of the dialog's image list by its resource name ("atras", "vista3" ...).
QIcon Imagen(const QString& nombre);

// Makes the dialog's resources available (they live in a static library).
void IniciarRecursos();

}  // namespace explorador
