#pragma once
// Skinned list box (TscAdvancedListBox): each item has a caption, a detail shown under it
// (ShowItemDetails) and a picture of an image list. Setting ItemIndex raises no event; a user
// click on an item raises OnItemClick and OnClick (a click on the empty area only OnClick),
// and a selection moved with the keyboard raises both as well.
#include <QListWidget>

namespace ui {

class TImageList;

class TscAdvancedListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TscAdvancedListBox(QWidget* parent = nullptr);

    int AddItem(const QString& caption, const QString& detail = {}, int indiceImagen = -1);
    void InsertItem(int indice, const QString& caption, const QString& detail = {}, int indiceImagen = -1);
    void DeleteItem(int indice);
    void ClearItems();
    int Count() const { return count(); }

    QString ItemCaption(int indice) const;
    void SetItemCaption(int indice, const QString& caption);
    QString ItemDetail(int indice) const;
    void SetItemDetail(int indice, const QString& detail);
    int ItemImageIndex(int indice) const;
    void SetItemImageIndex(int indice, int indiceImagen);

    int ItemIndex() const { return currentRow(); }
    void SetItemIndex(int indice);

    void SetImages(const TImageList* imagenes);
    const TImageList* Images() const { return imagenes_; }
    int ItemHeight() const { return altoElemento_; }
    void SetItemHeight(int alto);
    bool ShowItemDetails() const { return mostrarDetalle_; }
    void SetShowItemDetails(bool mostrar);

signals:
    void OnItemClick();
    void OnClick();

protected:
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    const TImageList* imagenes_ = nullptr;
    int altoElemento_ = 33;
    bool mostrarDetalle_ = true;
};

}  // namespace ui
