#include "platform/ui/TscLabel.h"

#include <QMouseEvent>

namespace ui {

TscLabel::TscLabel(QWidget* parent) : QLabel(parent) {}

TscLabel::TscLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {}

void TscLabel::SetCaption(const QString& texto) {
    setText(texto);
    if (autoSize_) adjustSize();
}

void TscLabel::SetFontColor(const QColor& color) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, color);
    setPalette(paleta);
    setStyleSheet(QStringLiteral("color: %1;").arg(color.name()));
}

QColor TscLabel::FontColor() const { return palette().color(QPalette::WindowText); }

void TscLabel::SetAutoSize(bool ajustar) {
    autoSize_ = ajustar;
    if (ajustar) adjustSize();
}

void TscLabel::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) pulsado_ = true;
    QLabel::mousePressEvent(evento);
}

void TscLabel::mouseReleaseEvent(QMouseEvent* evento) {
    const bool clic = pulsado_ && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    pulsado_ = false;
    QLabel::mouseReleaseEvent(evento);
    if (clic) emit OnClick();
}

}  // namespace ui
