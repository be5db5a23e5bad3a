/*
 * A QLabel whose caption setter refreshes the accessible name and, with AutoSize, the size.
 * SetFontColor sets the text colour. A left press followed by a left release inside the label
 * emits OnClick.
 */
#include "platform/ui/TscLabel.h"

#include "platform/ui/Accesibilidad.h"

#include <QMouseEvent>

namespace ui {

TscLabel::TscLabel(QWidget* parent) : QLabel(parent) { InstalarAccesibilidad(); }

TscLabel::TscLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent) { InstalarAccesibilidad(); }

void TscLabel::SetCaption(const QString& texto) {
    setText(texto);
    ActualizarNombreAccesible(this);
    // Resizes only with AutoSize on; SetAutoSize itself resizes at once.
    if (autoSize_) adjustSize();
}

void TscLabel::SetFontColor(const QColor& color) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::WindowText, color);
    // The palette holds the colour that FontColor reads back; the style sheet rule below also sets
    // it.
    setPalette(paleta);
    // For the label alone: a bare rule would reach its hint too, which is drawn as its child.
    setStyleSheet(QStringLiteral("ui--TscLabel { color: %1; }").arg(color.name()));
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
    // Same click rule as in TscImage: the press must start here and the release must land inside.
    const bool clic = pulsado_ && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    pulsado_ = false;
    QLabel::mouseReleaseEvent(evento);
    if (clic) emit OnClick();
}

}  // namespace ui
