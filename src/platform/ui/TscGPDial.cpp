/*
 * Round dial for a value in a range. The scale, coloured sections, ticks and labels sweep 270
 * degrees clockwise from the lower left, and a knob on the face points at the value. AnguloDe
 * turns a value into an angle for painting, and ValorEnPunto turns a pointer position back into a
 * value. Mouse drags, the wheel and the keys pass their new value through Redondear to whole steps
 * and then to SetValue. SetValue clamps the value to the range, repaints and emits OnChange only
 * when the value changes. SetRange calls SetValue so that the held value is clamped into a new
 * range.
 */
#include "platform/ui/TscGPDial.h"

#include "platform/ui/Accesibilidad.h"
#include "platform/ui/Colores.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <QtMath>
#include <cmath>

namespace ui {

namespace {
constexpr double kInicio = 225.0;   // angle of the minimum
constexpr double kBarrido = 270.0;  // clockwise sweep to the maximum

// Angles count counter-clockwise from the right, while the screen's y axis points down, hence the
// minus on the sine.
QPointF Punto(QPointF centro, double radio, double grados) {
    const double r = qDegreesToRadians(grados);
    return {centro.x() + radio * std::cos(r), centro.y() - radio * std::sin(r)};
}
}  // namespace

TscGPDial::TscGPDial(QWidget* parent)
    : QWidget(parent), relleno_(ColorWindows(0xF7BC91)), perilla_(clLime), secciones_(SeccionesVolumen()) {
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    InstalarAccesibilidad();
}

double TscGPDial::Redondear(double valor) const {
    if (paso_ <= 0) return valor;
    // Example: minimum 2, step 5, value 13: (13 - 2) / 5 = 2.2 rounds to 2, giving 12. A step of
    // zero or less leaves the value as it is.
    return minimo_ + std::round((valor - minimo_) / paso_) * paso_;
}

void TscGPDial::SetValue(double valor) {
    // SetRange keeps maximo_ at least minimo_, so qBound always gets a valid range.
    valor = qBound(minimo_, valor, maximo_);
    // An equal value returns here, so OnChange is never raised for it.
    if (valor == valor_) return;
    valor_ = valor;
    update();
    AvisarValor(this, valor_);
    emit OnChange();
}

void TscGPDial::SetRange(double minimo, double maximo) {
    minimo_ = minimo;
    // A maximum below the minimum is raised to it, giving an empty range.
    maximo_ = qMax(minimo, maximo);
    SetValue(valor_);
    update();
}

void TscGPDial::SetStep(double paso) { paso_ = paso; }

void TscGPDial::SetFillColor(const QColor& color) {
    if (color == relleno_) return;
    relleno_ = color;
    update();
}

void TscGPDial::SetKnobColor(const QColor& color) {
    perilla_ = color;
    update();
}

void TscGPDial::SetSections(const QVector<TSeccionEscala>& secciones) {
    secciones_ = secciones;
    update();
}

void TscGPDial::SetScale(int pasos, int subpasos) {
    // Both are at least 1, because paintEvent divides by their product and takes the remainder by
    // the sub-steps.
    pasosEscala_ = qMax(1, pasos);
    subpasosEscala_ = qMax(1, subpasos);
    update();
}

void TscGPDial::SetShowValue(bool mostrar) {
    mostrarValor_ = mostrar;
    update();
}

double TscGPDial::AnguloDe(double valor) const {
    // An empty range puts every value at the minimum's angle. Example: range 0..100 and value 50
    // give t = 0.5 and an angle of 225 - 135 = 90, straight up.
    const double t = maximo_ > minimo_ ? (valor - minimo_) / (maximo_ - minimo_) : 0;
    return kInicio - kBarrido * t;
}

double TscGPDial::ValorEnPunto(const QPointF& punto) const {
    const QPointF c = QRectF(rect()).center();
    double a = qRadiansToDegrees(std::atan2(-(punto.y() - c.y()), punto.x() - c.x()));
    // Example: a point down and left at -135 becomes 225, so t = 0, the minimum; a point down and
    // right at -45 stays, so t = 1, the maximum; straight down (-90) is clamped to the maximum.
    if (a < -90) a += 360;  // the gap at the bottom splits at straight down
    const double t = qBound(0.0, (kInicio - a) / kBarrido, 1.0);
    return minimo_ + t * (maximo_ - minimo_);
}

void TscGPDial::mousePressEvent(QMouseEvent* evento) {
    const QPointF c = QRectF(rect()).center();
    const QPointF d = evento->position() - c;
    // Presses within 6 pixels of the centre are ignored because the angle there is unstable.
    if (evento->button() == Qt::LeftButton && std::hypot(d.x(), d.y()) > 6) {
        arrastrando_ = true;
        SetValue(Redondear(ValorEnPunto(evento->position())));
    }
    QWidget::mousePressEvent(evento);
}

void TscGPDial::mouseMoveEvent(QMouseEvent* evento) {
    // The drag continues only if it began outside the centre and the left button is still held.
    if (arrastrando_ && (evento->buttons() & Qt::LeftButton)) SetValue(Redondear(ValorEnPunto(evento->position())));
    QWidget::mouseMoveEvent(evento);
}

void TscGPDial::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton) arrastrando_ = false;
    QWidget::mouseReleaseEvent(evento);
}

void TscGPDial::wheelEvent(QWheelEvent* evento) {
    // One notch is 120 units, and integer division drops smaller deltas. The event is accepted so
    // the wheel does not scroll a parent.
    const int pasos = evento->angleDelta().y() / 120;
    if (pasos != 0) SetValue(Redondear(valor_ + pasos * (paso_ > 0 ? paso_ : 1)));
    evento->accept();
}

void TscGPDial::keyPressEvent(QKeyEvent* evento) {
    const double paso = paso_ > 0 ? paso_ : 1;
    switch (evento->key()) {
    case Qt::Key_Up: case Qt::Key_Right: SetValue(Redondear(valor_ + paso)); break;
    case Qt::Key_Down: case Qt::Key_Left: SetValue(Redondear(valor_ - paso)); break;
    case Qt::Key_PageUp: SetValue(Redondear(valor_ + 10 * paso)); break;
    case Qt::Key_PageDown: SetValue(Redondear(valor_ - 10 * paso)); break;
    // Home and End go straight to the limits, without rounding to a step.
    case Qt::Key_Home: SetValue(minimo_); break;
    case Qt::Key_End: SetValue(maximo_); break;
    default: QWidget::keyPressEvent(evento); return;
    }
    evento->accept();
}

void TscGPDial::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double lado = qMin(width(), height());
    const QPointF c = QRectF(rect()).center();
    // A 127-pixel dial gives R = 61.5.
    const double R = lado / 2.0 - 2;
    const double radioCara = R * 0.535;          // 33 px on a 127-px dial: the square 30..96
    // For R = 61.5 the band runs between radii of about 38 and 46 pixels.
    const double bandaInterior = R * 0.62, bandaExterior = R * 0.74;
    const QColor tinta = clBtnText();
    const double rango = maximo_ - minimo_;

    // Coloured sections of the scale.
    for (const TSeccionEscala& s : secciones_) {
        // With an empty range the sections are skipped, since every value would map to the same
        // angle.
        if (rango <= 0) break;
        const double a0 = AnguloDe(qBound(minimo_, s.Desde, maximo_));
        const double a1 = AnguloDe(qBound(minimo_, s.Hasta, maximo_));
        QPainterPath banda;
        const QRectF exterior(c.x() - bandaExterior, c.y() - bandaExterior, 2 * bandaExterior, 2 * bandaExterior);
        const QRectF interior(c.x() - bandaInterior, c.y() - bandaInterior, 2 * bandaInterior, 2 * bandaInterior);
        banda.arcMoveTo(exterior, a0);
        // The sweep a1 - a0 is negative for a section going up the range, so the outer arc runs
        // clockwise and the inner arc comes back, closing the band.
        banda.arcTo(exterior, a0, a1 - a0);
        banda.arcTo(interior, a1, a0 - a1);
        banda.closeSubpath();
        p.fillPath(banda, s.Color);
    }

    // Ticks and labels "##0".
    QColor marca = tinta;
    marca.setAlpha(isEnabled() ? 200 : 110);
    // With the defaults there are 10 x 5 = 50 ticks plus the first one; every fifth is major and
    // labelled, giving 0, 10, ..., 100.
    const int total = pasosEscala_ * subpasosEscala_;
    QFont letra = font();
    // About 9 pixels on a 127-pixel dial, never below 7.
    letra.setPixelSize(qMax(7, int(R * 0.15)));
    p.setFont(letra);
    for (int i = 0; i <= total; ++i) {
        const double a = kInicio - kBarrido * i / total;
        const bool mayor = i % subpasosEscala_ == 0;
        p.setPen(QPen(marca, mayor ? 1.6 : 1.0, Qt::SolidLine, Qt::RoundCap));
        // Major ticks start 5 pixels further in and reach 2 pixels further out than minor ones.
        p.drawLine(Punto(c, mayor ? bandaInterior - 2 : bandaInterior + 3, a), Punto(c, bandaExterior + (mayor ? 2 : 0), a));
        if (mayor) {
            const double v = minimo_ + rango * i / total;
            const QPointF t = Punto(c, R * 0.88, a);
            p.setPen(marca);
            // The label is the value truncated to an integer.
            p.drawText(QRectF(t.x() - 14, t.y() - 7, 28, 14), Qt::AlignCenter, QString::number(int(v)));
        }
    }

    // The face: a vertical gradient in the fill colour with a gloss, framed 2 px.
    const QRectF cara(c.x() - radioCara, c.y() - radioCara, 2 * radioCara, 2 * radioCara);
    QColor relleno = relleno_;
    // A translucent fill colour still gives an opaque face.
    relleno.setAlpha(255);
    QLinearGradient degradado(cara.topLeft(), cara.bottomLeft());
    degradado.setColorAt(0, relleno.lighter(135));
    degradado.setColorAt(0.55, relleno);
    degradado.setColorAt(1, relleno.darker(112));
    QColor sombra(0, 0, 0, 40);
    p.setPen(Qt::NoPen);
    p.setBrush(sombra);
    // A faint shadow ellipse 2 pixels lower gives the face depth.
    p.drawEllipse(cara.translated(0, 2).adjusted(-1, -1, 1, 1));
    p.setBrush(degradado);
    p.setPen(QPen(tinta, 2));
    p.drawEllipse(cara);
    // The gloss spans the upper half of the face, inset a quarter of the radius at each side.
    QRectF brillo = cara.adjusted(radioCara * 0.25, radioCara * 0.1, -radioCara * 0.25, -radioCara * 1.0);
    QLinearGradient gloss(brillo.topLeft(), brillo.bottomLeft());
    gloss.setColorAt(0, QColor(255, 255, 255, 150));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawEllipse(brillo);

    // The knob.
    const QPointF centroPerilla = Punto(c, radioCara * 0.66, AnguloDe(valor_));
    const double radioPerilla = qMax(4.0, radioCara * 0.2);
    // Moving the gradient centre up and to the left gives the ball its highlight.
    QRadialGradient bola(centroPerilla - QPointF(radioPerilla * 0.3, radioPerilla * 0.3), radioPerilla * 1.3);
    bola.setColorAt(0, perilla_.lighter(160));
    bola.setColorAt(1, perilla_.darker(isEnabled() ? 115 : 160));
    p.setBrush(bola);
    p.setPen(QPen(perilla_.darker(170), 1));
    p.drawEllipse(centroPerilla, radioPerilla, radioPerilla);

    if (mostrarValor_) {
        p.setPen(tinta);
        p.drawText(cara, Qt::AlignCenter, QString::number(int(valor_)));
    }
    if (hasFocus()) {
        QColor foco = clHighlight();
        foco.setAlpha(120);
        p.setPen(QPen(foco, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(cara.adjusted(-3, -3, 3, 3));
    }
}

}  // namespace ui
