#pragma once
// Skinned panel (TscPanel) and group box (TscGroupBox): rounded candy surfaces that hold
// other controls. The group box can show a background picture.
#include <QFrame>
#include <QPixmap>

namespace ui {

class TscPanel : public QFrame {
    Q_OBJECT
public:
    explicit TscPanel(QWidget* parent = nullptr);
    void SetBorder(bool borde);   // no border: a plain surface in the page colour
    bool Border() const { return borde_; }
private:
    bool borde_ = true;
};

class TscGroupBox : public QFrame {
    Q_OBJECT
public:
    explicit TscGroupBox(QWidget* parent = nullptr);
    void SetBackground(const QPixmap& imagen);  // drawn stretched inside the frame
protected:
    void paintEvent(QPaintEvent* evento) override;
private:
    QPixmap fondo_;
};

}  // namespace ui
