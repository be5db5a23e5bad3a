#pragma once
// Skinned picture combo box (TscGPComboBox): items with caption, detail and a picture of an
// image list (64 x 45 flags, item height 55, up to 10 items dropped down). Setting ItemIndex
// raises OnChange every time, also when the index does not change; a pick from the list
// raises it when the index changes. OnDropDown comes before the list opens.
#include <QComboBox>

namespace ui {

class TImageList;

class TscGPComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TscGPComboBox(QWidget* parent = nullptr);

    int AddItem(const QString& caption, const QString& detail = {}, int indiceImagen = -1);
    void ClearItems();
    int Count() const { return count(); }
    QString ItemCaption(int indice) const;
    QString ItemDetail(int indice) const;
    int ItemImageIndex(int indice) const;

    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int indice);

    void SetImages(const TImageList* imagenes);
    const TImageList* Images() const { return imagenes_; }
    int ItemHeight() const { return altoElemento_; }
    void SetItemHeight(int alto);
    void SetDropDownCount(int cuantos) { setMaxVisibleItems(cuantos); }
    void SetShowItemDetail(bool mostrar);
    bool ShowItemDetail() const { return mostrarDetalle_; }
    bool DroppedDown() const { return abierto_; }

    void showPopup() override;
    void hidePopup() override;
    QSize sizeHint() const override;

signals:
    void OnChange();
    void OnDropDown();

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    const TImageList* imagenes_ = nullptr;
    int altoElemento_ = 55;
    bool mostrarDetalle_ = false;
    bool abierto_ = false;
    bool fijando_ = false;
};

}  // namespace ui
