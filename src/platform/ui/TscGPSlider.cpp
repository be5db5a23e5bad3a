/*
 * A vertical slider whose maximum is at the top. YDeValor and ValorDeY map linearly between value
 * and y inside a 10 px margin, and RectPista and RectCursor build on them for both painting and
 * mouse hit-testing. Drags, the wheel and keys snap through Redondear and then go into SetValue.
 * SetValue clamps, repaints, notifies accessibility and emits OnChange only on a real change.
 * Painting goes from section bands to ticks and labels, then the track, then the thumb on top.
 */
#include "platform/ui/TscGPSlider.h"

#include "platform/ui/Accesibilidad.h"
#include "platform/ui/Colores.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace ui {

namespace {
constexpr double kMargen = 10;        // above the maximum and below the minimum
constexpr double kAltoCursor = 12;
constexpr double kAnchoCursor = 26;
constexpr double kAnchoPista = 6;
}  // namespace

TscGPSlider::TscGPSlider(QWidget* parent)
    : QWidget(parent), colorPista_(clBtnText()), colorCursor_(ColorWindows(12552288)),
      secciones_(SeccionesDeslizador()) {
    setFocusPolicy(Qt::TabFocus);
    InstalarAccesibilidad();
}

double TscGPSlider::Redondear(double valor) const {
    if (paso_ <= 0) return valor;
    // Snaps to the nearest step counted from the minimum: with minimum -10, step 1.5 and value
    // 0.4, the ratio 6.93 rounds to 7, giving 0.5. A step of zero or less leaves values unsnapped.
    return minimo_ + std::round((valor - minimo_) / paso_) * paso_;
}

void TscGPSlider::SetValue(double valor) {
    valor = qBound(minimo_, valor, maximo_);
    // During a drag, moves that snap to the same value do not emit OnChange again.
    if (valor == valor_) return;
    valor_ = valor;
    update();
    AvisarValor(this, valor_);
    emit OnChange();
}

void TscGPSlider::SetRange(double minimo, double maximo) {
    minimo_ = minimo;
    maximo_ = qMax(minimo, maximo);
    // Re-running SetValue clamps the current value into the new range, and emits OnChange if that
    // moves it. A maximum below the minimum collapses onto the minimum.
    SetValue(valor_);
    update();
}

// Not validated: a step of zero or less turns off snapping, and the wheel and keys then move by 1.
void TscGPSlider::SetStep(double paso) { paso_ = paso; }

void TscGPSlider::SetTrackColor(const QColor& color) {
    if (color == colorPista_) return;
    colorPista_ = color;
    update();
}

void TscGPSlider::SetTrackAlpha(int alfa) {
    alfa = qBound(0, alfa, 255);
    if (alfa == alfaPista_) return;
    alfaPista_ = alfa;
    update();
}

void TscGPSlider::SetThumbColor(const QColor& color) {
    colorCursor_ = color;
    update();
}

void TscGPSlider::SetSections(const QVector<TSeccionEscala>& secciones) {
    secciones_ = secciones;
    update();
}

void TscGPSlider::SetScale(int pasos, int subpasos) {
    // Both are at least 1, so paintEvent never divides by zero and i % subpasosEscala_ is defined.
    pasosEscala_ = qMax(1, pasos);
    subpasosEscala_ = qMax(1, subpasos);
    update();
}

void TscGPSlider::SetScalePosition(LadoEscala lado) {
    ladoEscala_ = lado;
    update();
}

double TscGPSlider::YDeValor(double valor) const {
    const double arriba = kMargen, abajo = height() - kMargen;
    // t is 0 at the maximum (top) and 1 at the minimum (bottom). At height 177, range -10..10 and
    // value 5, t is 0.25 and y = 10 + 0.25 * 157 = 49.25. An empty range puts every value at the
    // top.
    const double t = maximo_ > minimo_ ? (maximo_ - valor) / (maximo_ - minimo_) : 0;
    return arriba + t * (abajo - arriba);
}

double TscGPSlider::ValorDeY(double y) const {
    const double arriba = kMargen, abajo = height() - kMargen;
    const double t = abajo > arriba ? (y - arriba) / (abajo - arriba) : 0;
    // This is the inverse of YDeValor: y 49.25 gives 5 back. t is clamped, so a drag past either
    // end yields the maximum or the minimum.
    return maximo_ - qBound(0.0, t, 1.0) * (maximo_ - minimo_);
}

QRectF TscGPSlider::RectPista() const {
    // The track sits 17 px from the left edge when the scale comes after it, otherwise 17 px from
    // the right edge. The other side is left for the bands, ticks and labels.
    const double x = ladoEscala_ == LadoEscala::Despues ? 17.0 : width() - 17.0;
    return {x - kAnchoPista / 2, kMargen, kAnchoPista, height() - 2 * kMargen};
}

QRectF TscGPSlider::RectCursor() const {
    const double x = RectPista().center().x();
    const double y = YDeValor(valor_);
    return {x - kAnchoCursor / 2, y - kAltoCursor / 2, kAnchoCursor, kAltoCursor};
}

void TscGPSlider::mousePressEvent(QMouseEvent* evento) {
    // Only the thumb can be taken; a click on the track leaves the value alone.
    if (evento->button() == Qt::LeftButton && RectCursor().adjusted(-2, -3, 2, 3).contains(evento->position())) {
        arrastrando_ = true;
        // The grab offset is subtracted in mouseMoveEvent, so the thumb keeps its position under
        // the pointer instead of jumping to centre on it.
        desfaseArrastre_ = evento->position().y() - YDeValor(valor_);
    }
    QWidget::mousePressEvent(evento);
}

void TscGPSlider::mouseMoveEvent(QMouseEvent* evento) {
    if (arrastrando_ && (evento->buttons() & Qt::LeftButton))
        SetValue(Redondear(ValorDeY(evento->position().y() - desfaseArrastre_)));
    QWidget::mouseMoveEvent(evento);
}

void TscGPSlider::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) arrastrando_ = false;
    QWidget::mouseReleaseEvent(evento);
}

void TscGPSlider::wheelEvent(QWheelEvent* evento) {
    // One notch is 120 units. Smaller deltas truncate to 0 and change nothing, but the event is
    // still accepted, so it does not reach the parent.
    const int pasos = evento->angleDelta().y() / 120;
    if (pasos != 0) SetValue(Redondear(valor_ + pasos * (paso_ > 0 ? paso_ : 1)));
    evento->accept();
}

void TscGPSlider::keyPressEvent(QKeyEvent* evento) {
    const double paso = paso_ > 0 ? paso_ : 1;
    switch (evento->key()) {
    // Up and Right raise the value because the maximum is at the top. Home jumps to the maximum
    // and End to the minimum.
    case Qt::Key_Up: case Qt::Key_Right: SetValue(Redondear(valor_ + paso)); break;
    case Qt::Key_Down: case Qt::Key_Left: SetValue(Redondear(valor_ - paso)); break;
    case Qt::Key_PageUp: SetValue(Redondear(valor_ + 5 * paso)); break;
    case Qt::Key_PageDown: SetValue(Redondear(valor_ - 5 * paso)); break;
    case Qt::Key_Home: SetValue(maximo_); break;
    case Qt::Key_End: SetValue(minimo_); break;
    // Unhandled keys go to QWidget and return before the accept below.
    default: QWidget::keyPressEvent(evento); return;
    }
    evento->accept();
}

void TscGPSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF pista = RectPista();
    const double xp = pista.center().x();
    const bool despues = ladoEscala_ == LadoEscala::Despues;
    const double signo = despues ? 1 : -1;     // toward the scale
    const QColor tinta = clBtnText();

    // Sections: a band between the track and the ticks.
    const double bandaX = xp + signo * (kAnchoPista / 2 + 3);
    for (const TSeccionEscala& s : secciones_) {
        // Hasta gives the upper edge y0 and Desde the lower y1, since larger values sit higher.
        // Clamping flattens sections outside the range onto the ends.
        const double y0 = YDeValor(qBound(minimo_, s.Hasta, maximo_));
        const double y1 = YDeValor(qBound(minimo_, s.Desde, maximo_));
        // Before the track, the 5 px band is shifted left by its width so that it grows away from
        // the track.
        QRectF banda(despues ? bandaX : bandaX - 5, y0, 5, y1 - y0);
        p.fillRect(banda, s.Color);
    }

    // Ticks and labels.
    QColor marca = tinta;
    marca.setAlpha(isEnabled() ? 200 : 100);
    QFont letra = font();
    letra.setPixelSize(9);
    p.setFont(letra);
    // The defaults 10 x 2 give 20 intervals and 21 ticks. Every second tick is major and labelled.
    const int total = pasosEscala_ * subpasosEscala_;
    const double xMarca = bandaX + signo * 7;
    for (int i = 0; i <= total; ++i) {
        const double v = minimo_ + (maximo_ - minimo_) * i / total;
        const double y = YDeValor(v);
        const bool mayor = i % subpasosEscala_ == 0;
        p.setPen(QPen(marca, mayor ? 1.4 : 1.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(xMarca, y), QPointF(xMarca + signo * (mayor ? 6 : 3), y));
        if (mayor) {
            p.setPen(marca);
            const QString texto = QString::number(int(v));
            const double xt = xMarca + signo * 8;
            // The label box runs from the ticks to the widget's edge and is aligned toward the
            // track.
            const QRectF caja = despues ? QRectF(xt, y - 7, width() - xt, 14) : QRectF(0, y - 7, xt, 14);
            p.drawText(caja, (despues ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, texto);
        }
    }

    // Track in its colour and alpha.
    QColor colorPista = colorPista_;
    colorPista.setAlpha(alfaPista_);
    p.setPen(Qt::NoPen);
    // A white halo 1.5 px larger is drawn under the track.
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawRoundedRect(pista.adjusted(-1.5, -1.5, 1.5, 1.5), 4.5, 4.5);
    p.setBrush(colorPista);
    p.drawRoundedRect(pista, 3, 3);

    // Thumb.
    const QRectF cursor = RectCursor();
    const QColor base = isEnabled() ? colorCursor_ : clBtnShadow();
    // A translucent copy 1.5 px lower is drawn first as the thumb's shadow.
    p.setBrush(QColor(0, 0, 0, 45));
    p.drawRoundedRect(cursor.translated(0, 1.5), 6, 6);
    QLinearGradient degradado(cursor.topLeft(), cursor.bottomLeft());
    degradado.setColorAt(0, base.lighter(140));
    degradado.setColorAt(1, base);
    p.setBrush(degradado);
    p.setPen(QPen(base.darker(130), 1));
    p.drawRoundedRect(cursor, 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1));
    p.drawLine(QPointF(cursor.center().x() - 5, cursor.center().y()), QPointF(cursor.center().x() + 5, cursor.center().y()));
    if (hasFocus()) {
        QColor foco = clHighlight();
        foco.setAlpha(140);
        p.setPen(QPen(foco, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(cursor.adjusted(-3, -3, 3, 3), 8, 8);
    }
}

}  // namespace ui
