/*
 * The panel's border is a dynamic "borde" property for the style sheet to match; the group box
 * paints its picture at 55% opacity, 3 pixels inside its frame.
 */
#include "platform/ui/TscPanel.h"

#include <QPainter>
#include <QStyle>

namespace ui {

TscPanel::TscPanel(QWidget* parent) : QFrame(parent) {
    setProperty("borde", true);
}

void TscPanel::SetBorder(bool borde) {
    borde_ = borde;
    setProperty("borde", borde);
    // Unpolish then polish so the style sheet re-reads the changed property.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

TscGroupBox::TscGroupBox(QWidget* parent) : QFrame(parent) {}

void TscGroupBox::SetBackground(const QPixmap& imagen) {
    fondo_ = imagen;
    update();
}

void TscGroupBox::paintEvent(QPaintEvent* evento) {
    QFrame::paintEvent(evento);
    if (fondo_.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(0.55);
    p.drawPixmap(rect().adjusted(3, 3, -3, -3), fondo_);
}

}  // namespace ui
