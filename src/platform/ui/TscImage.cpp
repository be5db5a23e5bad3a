/*
 * Paints either picture indice_ of an assigned image list or its own pixmap; the list takes
 * precedence when set. The picture is either stretched over the widget, or centred and shrunk only
 * when it does not fit. OnClick needs a left press and a left release both inside the widget.
 */
#include "platform/ui/TscImage.h"

#include "platform/ui/Accesibilidad.h"
#include "platform/ui/Imagenes.h"

#include <QMouseEvent>
#include <QPainter>

namespace ui {

TscImage::TscImage(QWidget* parent) : QWidget(parent) { InstalarAccesibilidad(); }

void TscImage::SetImages(const TImageList* imagenes) {
    imagenes_ = imagenes;
    update();
}

void TscImage::SetImageIndex(int indice) {
    indice_ = indice;
    update();
}

void TscImage::SetPicture(const QPixmap& imagen) {
    imagen_ = imagen;
    update();
}

void TscImage::SetStretch(bool estirar) {
    estirar_ = estirar;
    update();
}

void TscImage::paintEvent(QPaintEvent*) {
    // A null picture, such as one from an invalid index, draws nothing.
    const QPixmap imagen = imagenes_ ? imagenes_->Pixmap(indice_) : imagen_;
    if (imagen.isNull()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (estirar_) {
        p.drawPixmap(rect(), imagen);
        return;
    }
    QPixmap ajustada = imagen;
    if (imagen.width() > width() || imagen.height() > height())
        ajustada = imagen.scaled(size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    p.drawPixmap((width() - ajustada.width()) / 2, (height() - ajustada.height()) / 2, ajustada);
}

void TscImage::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) pulsado_ = true;
    QWidget::mousePressEvent(evento);
}

void TscImage::mouseReleaseEvent(QMouseEvent* evento) {
    // pulsado_ requires the press to have started here, and a release outside cancels the click.
    // The flag is cleared before OnClick runs.
    const bool clic = pulsado_ && evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint());
    pulsado_ = false;
    QWidget::mouseReleaseEvent(evento);
    if (clic) emit OnClick();
}

}  // namespace ui
