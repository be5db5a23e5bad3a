#pragma once
// Skinned image (TscImage): one picture of an image list (or a picture of its own), centred
// or stretched, with a click event.
#include <QPixmap>
#include <QWidget>

namespace ui {

class TImageList;

class TscImage : public QWidget {
    Q_OBJECT
public:
    explicit TscImage(QWidget* parent = nullptr);

    void SetImages(const TImageList* imagenes);
    int ImageIndex() const { return indice_; }
    void SetImageIndex(int indice);
    void SetPicture(const QPixmap& imagen);   // used when no image list is set
    void SetStretch(bool estirar);

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    const TImageList* imagenes_ = nullptr;
    int indice_ = -1;
    QPixmap imagen_;
    bool estirar_ = false;
    bool pulsado_ = false;
};

}  // namespace ui
