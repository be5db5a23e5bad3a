#pragma once
// The two boxes of the file dialog: the folder chooser, kept in step with the file list,
// and the file-type box that holds a filter of descriptions and masks.
#include <QComboBox>
#include <QString>

namespace explorador {

class TListaArchivos;

// The folder chooser: the home folder with the usual folders under it, the file-system root,
// and the chain of folders down to the one the list shows, indented by depth.
class TComboCarpetas : public QComboBox {
    Q_OBJECT
public:
    explicit TComboCarpetas(QWidget* padre = nullptr);
    // Links the box to the list: each shows what the other chose.
    void SetLista(TListaArchivos* lista);
    // Rebuilds the entries around a folder and selects it.
    void SetCarpeta(const QString& carpeta);
    // The folder of an entry.
    QString CarpetaDe(int indice) const;

signals:
    void CarpetaElegida(const QString& carpeta);

private:
    void Agregar(const QString& ruta, const QString& texto, int nivel);
    TListaArchivos* lista_ = nullptr;
};

// The file-type box. Its filter alternates descriptions and masks separated by "|"; a mask may
// hold several patterns separated by ";".
class TComboFiltro : public QComboBox {
    Q_OBJECT
public:
    explicit TComboFiltro(QWidget* padre = nullptr);
    // Lists the descriptions, selects the first and raises Change.
    void SetFilter(const QString& filtro);
    QString Filter() const { return filtro_; }
    // The mask of the selected entry; "*.*" when none is selected.
    QString CurrentMask() const;

signals:
    void Change();

private:
    QString filtro_;
};

}  // namespace explorador
