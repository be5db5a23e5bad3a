#pragma once
// The dialog's file list: the folders and files of one folder, files hidden by a mask,
// four view styles and picture thumbnails. It reloads by itself when the folder changes on
// disk (and on F5), opens a folder on double click or Enter, goes to the parent folder on
// Backspace, and raises PathChanged each time it has been set to a folder, reloads included.
#include <QIdentityProxyModel>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class QAbstractItemView;
class QFileSystemModel;
class QFileSystemWatcher;
class QListView;
class QStackedLayout;
class QTimer;
class QTreeView;

namespace explorador {

class TIconosArchivo;
class TListaArchivos;
class TMiniaturas;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };

// The file-system model seen through the thumbnails: in the icon view with thumbnails on, a
// picture's decoration is its thumbnail once a worker thread has made it.
class TModeloMiniaturas : public QIdentityProxyModel {
    Q_OBJECT
public:
    TModeloMiniaturas(TListaArchivos* lista, TMiniaturas* miniaturas);
    QVariant data(const QModelIndex& indice, int rol) const override;
    Qt::ItemFlags flags(const QModelIndex& indice) const override;

private:
    TListaArchivos* lista_;
    TMiniaturas* miniaturas_;
};

class TListaArchivos : public QWidget {
    Q_OBJECT
public:
    explicit TListaArchivos(QWidget* padre = nullptr);
    ~TListaArchivos() override;

    // Shows a folder; false (and nothing changes) when it is no readable folder.
    bool SetPath(const QString& carpeta);
    // The folder shown (file-system path, "/" only for the root).
    QString GetSelectedPath() const { return carpeta_; }
    // The full path of the selected item when it is a file; else empty.
    QString GetSelectedFile() const;
    // The in-folder name of the selected item; empty with nothing selected.
    QString SelectedCaption() const;
    bool HaySeleccion() const;
    // Selects the item of that name in the folder shown; false when there is none (yet).
    bool Seleccionar(const QString& nombre);

    // Shows the folder unless it is the one shown already.
    void TreeUpdate(const QString& carpeta);
    // Shows the parent folder.
    void Back();
    // Reads the folder again and raises PathChanged.
    void Refresh();

    void SetMask(const QString& mascara);
    QString Mask() const { return mascara_; }

    void SetViewStyle(TViewStyle estilo);
    TViewStyle ViewStyle() const { return estilo_; }
    void SetThumbnailOptions(bool activas, int lado);
    bool ThumbnailsEnabled() const { return miniaturasActivas_; }
    int ThumbnailSize() const { return ladoMiniatura_; }
    // Thumbnails are made again from the files.
    void UpdateThumbnails();
    // Whether decorations are thumbnails now (icon view with thumbnails on).
    bool MostrarMiniaturas() const { return estilo_ == vsIcon && miniaturasActivas_; }

    // The view in use (a list for three styles, a table for the details).
    QAbstractItemView* VistaActual() const;
    // True once the folder shown has been read at least once.
    bool Cargada() const { return cargadas_.contains(carpeta_); }
    // Whether the model lists an item of that name in the folder shown (hidden ones excluded).
    bool Muestra(const QString& nombre) const;

signals:
    void PathChanged();
    void Change();
    void DblClick();
    void MouseUp();
    // A key pressed in the list, before the list acts on it (13 for Enter).
    void KeyPress(int caracter);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AplicarEstilo();
    void AbrirIndice(const QModelIndex& indice);
    void CarpetaCambiadaEnDisco();
    QModelIndex IndiceSeleccionado() const;
    QString RutaDe(const QModelIndex& indice) const;

    QFileSystemModel* modelo_;
    TIconosArchivo* iconos_;
    TMiniaturas* miniaturas_;
    TModeloMiniaturas* proxy_;
    QStackedLayout* pila_;
    QListView* lista_;
    QTreeView* detalles_;
    QFileSystemWatcher* vigia_;
    QTimer* recarga_;
    QString carpeta_;
    QString mascara_ = QStringLiteral("*.*");
    TViewStyle estilo_ = vsList;
    bool miniaturasActivas_ = true;
    int ladoMiniatura_ = 96;
    QSet<QString> cargadas_;
};

}  // namespace explorador
