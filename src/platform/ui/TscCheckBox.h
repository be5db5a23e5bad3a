#pragma once
// Skinned check box (TscCheckBox) that draws its own check pictures (CustomImages): the
// program's candy pictures, or two pictures of an image list. OnClick comes on every change of
// Checked, by the user or by SetChecked, as the class library's check box raises it.
#include <QAbstractButton>

class QFont;

namespace ui {

class TImageList;

class TscCheckBox : public QAbstractButton {
    Q_OBJECT
public:
    explicit TscCheckBox(QWidget* parent = nullptr);

    QString Caption() const { return text(); }
    void SetCaption(const QString& texto);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool marcado);  // raises OnClick when the state changes

    // Pictures for the set and clear states (null list: the skin's own pictures).
    void SetCustomImages(const TImageList* imagenes, int indiceMarcado, int indiceDesmarcado);

    // Width := caption width measured with the given font + 48 (AjustarAnchoCasilla).
    void AjustarAncho(const QFont& fuente);
    static int AnchoPara(const QString& caption, const QFont& fuente);

    QSize sizeHint() const override;

signals:
    void OnClick();

protected:
    void paintEvent(QPaintEvent* evento) override;
    bool hitButton(const QPoint& pos) const override;
    void enterEvent(QEnterEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    const TImageList* imagenes_ = nullptr;
    int indiceMarcado_ = -1;
    int indiceDesmarcado_ = -1;
    bool encima_ = false;
};

// AjustarAnchoCasilla: widens a styled check box to its caption + 48; any other control is left alone.
void AjustarAnchoCasilla(QWidget* control, const QFont& fuente);

}  // namespace ui
