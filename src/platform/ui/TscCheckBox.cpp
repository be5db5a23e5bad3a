/*
 * Check box painted by hand: a 20-pixel check picture at the left, the caption from x 30, a hover
 * glow and a focus ring. The picture comes from the image list when one is set and it yields a
 * pixmap for the current state. Otherwise it comes from two SVG pictures that are rendered once
 * and shared by all check boxes. OnClick is driven by toggled, so it follows every real change of
 * Checked and nothing else.
 */
#include "platform/ui/TscCheckBox.h"

#include "platform/ui/Accesibilidad.h"
#include "platform/ui/Colores.h"
#include "platform/ui/Imagenes.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace ui {

namespace {
constexpr int kCaja = 20;       // the check picture's square
constexpr int kTexto = 30;      // where the caption starts
}  // namespace

TscCheckBox::TscCheckBox(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    // toggled fires only when the state really changes, whether from a click or from setChecked.
    connect(this, &QAbstractButton::toggled, this, [this] { emit OnClick(); });
}

void TscCheckBox::SetCaption(const QString& texto) {
    setText(texto);
    ActualizarNombreAccesible(this);
    update();
}

void TscCheckBox::SetChecked(bool marcado) { setChecked(marcado); }

void TscCheckBox::SetCustomImages(const TImageList* imagenes, int indiceMarcado, int indiceDesmarcado) {
    imagenes_ = imagenes;
    indiceMarcado_ = indiceMarcado;
    indiceDesmarcado_ = indiceDesmarcado;
    update();
}

int TscCheckBox::AnchoPara(const QString& caption, const QFont& fuente) {
    // The 48 pixels cover the check picture and its gaps. Example: a caption 60 pixels wide gives
    // 108.
    return QFontMetrics(fuente).horizontalAdvance(caption) + 48;
}

void TscCheckBox::AjustarAncho(const QFont& fuente) { resize(AnchoPara(text(), fuente), height()); }

void AjustarAnchoCasilla(QWidget* control, const QFont& fuente) {
    // qobject_cast yields null for any other widget, so those are left alone.
    if (auto* casilla = qobject_cast<TscCheckBox*>(control)) casilla->AjustarAncho(fuente);
}

QSize TscCheckBox::sizeHint() const {
    // At least 24 pixels high, more when the font needs it.
    return {AnchoPara(text(), font()), qMax(kCaja + 4, fontMetrics().height() + 6)};
}

// The whole widget, caption included, takes the click.
bool TscCheckBox::hitButton(const QPoint& pos) const { return rect().contains(pos); }

void TscCheckBox::enterEvent(QEnterEvent* evento) {
    encima_ = true;
    update();
    QAbstractButton::enterEvent(evento);
}

void TscCheckBox::leaveEvent(QEvent* evento) {
    encima_ = false;
    update();
    QAbstractButton::leaveEvent(evento);
}

void TscCheckBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF caja(3, (height() - kCaja) / 2.0, kCaja, kCaja);
    // An image list with no pixmap for the index falls back to the SVG pictures below.
    const QPixmap propia = imagenes_ ? imagenes_->Pixmap(isChecked() ? indiceMarcado_ : indiceDesmarcado_) : QPixmap();
    if (encima_ && isEnabled()) {  // soft glow around the picture
        p.setPen(Qt::NoPen);
        QColor brillo = clHighlight();
        brillo.setAlpha(60);
        p.setBrush(brillo);
        p.drawRoundedRect(caja.adjusted(-3, -3, 3, 3), 8, 8);
    }
    if (!propia.isNull()) {
        // Scaled to fit the 20-pixel square while keeping its aspect, then centred in it.
        const QPixmap img = propia.scaled(kCaja, kCaja, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!isEnabled()) p.setOpacity(0.45);
        p.drawPixmap(QPointF(caja.center().x() - img.width() / 2.0, caja.center().y() - img.height() / 2.0), img);
        p.setOpacity(1);
    } else {
        const QString recurso = isChecked() ? QStringLiteral(":/ui/casilla/marcada.svg") : QStringLiteral(":/ui/casilla/vacia.svg");
        // Static, so the rendered pictures are shared by every check box: slot 1 holds the checked
        // picture, slot 0 the clear one.
        static QPixmap cache[2];
        QPixmap& img = cache[isChecked() ? 1 : 0];
        if (img.isNull()) img = PintarSvg(recurso, {kCaja, kCaja});
        if (!isEnabled()) p.setOpacity(0.45);
        p.drawPixmap(caja.topLeft(), img);
        p.setOpacity(1);
    }
    QColor tinta = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
    p.setPen(tinta);
    p.setFont(font());
    // One line in the space right of the picture, vertically centred.
    p.drawText(QRect(kTexto, 0, width() - kTexto, height()), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
    if (hasFocus()) {
        QColor borde = clHighlight();
        borde.setAlpha(150);
        p.setPen(QPen(borde, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(caja.adjusted(-2, -2, 2, 2), 6, 6);
    }
}

}  // namespace ui
