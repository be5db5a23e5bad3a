#pragma once
// Skinned push button (TscButton): a picture from an image list above the caption (large
// buttons) or beside it (small ones), an optional toggle mode (GroupIndex / AllowAllUp: each
// click flips Down before clicked() is emitted) and a transparent (flat) kind. Clicks come as
// QAbstractButton::clicked.
#include <QToolButton>

namespace ui {

class TImageList;

class TscButton : public QToolButton {
    Q_OBJECT
public:
    enum class Disposicion { ImagenArriba, ImagenIzquierda, SoloImagen };

    explicit TscButton(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& texto);

    void SetImages(const TImageList* imagenes);
    const TImageList* Images() const { return imagenes_; }
    int ImageIndex() const { return indiceImagen_; }
    void SetImageIndex(int indice);

    // ImagenArriba is the default when the button is taller than 60 pixels at first show.
    void SetLayout(Disposicion disposicion);
    Disposicion Layout() const { return disposicion_; }
    void SetSpacing(int pixeles);

    // Transparent tool button (no face until hovered).
    void SetTransparent(bool transparente);
    bool Transparent() const { return transparente_; }

    // Toggle button: a click flips Down; the button may be released again (AllowAllUp).
    void SetToggle(bool alternar);
    bool Down() const { return isChecked(); }
    void SetDown(bool abajo);

    // Escape anywhere in the button's window clicks it (Cancel).
    void SetCancel(bool cancelar);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Actualizar();
    // A caption beside its picture that is wider than the button gets a smaller letter
    // (down to 8 px) rather than being cut.
    void AjustarLetra(Qt::ToolButtonStyle estilo);
    // Picture beside the caption: where the two lie as one group, centred in the face.
    QRect RectGrupo(const QRect& cara) const;

    const TImageList* imagenes_ = nullptr;
    int indiceImagen_ = -1;
    Disposicion disposicion_ = Disposicion::ImagenIzquierda;
    bool disposicionFijada_ = false;
    bool transparente_ = false;
    QObject* atajoCancelar_ = nullptr;
};

}  // namespace ui
