/*
 * Draws a meter in which the needle angle moves linearly from 150 degrees at the minimum to 30
 * degrees at the maximum. Geometria derives the centre and the band radii from the widget's
 * current size, so the painting, the needle polygon and the label boxes stay consistent after a
 * resize. The setters clamp the value into the range and repaint. SetValue also reports a changed
 * value through AvisarValor.
 */
#include "platform/ui/TscGPMeter120.h"

#include "platform/ui/Accesibilidad.h"
#include "platform/ui/Colores.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <cmath>

namespace ui {

namespace {
// y is subtracted because screen y grows downward, so 90 degrees points straight up: centre
// (50,50), radius 10, 90 degrees gives (50,40).
QPointF Punto(QPointF centro, double radio, double grados) {
    const double r = qDegreesToRadians(grados);
    return {centro.x() + radio * std::cos(r), centro.y() - radio * std::sin(r)};
}
}  // namespace

TscGPMeter120::TscGPMeter120(QWidget* parent) : QWidget(parent) { InstalarAccesibilidad(); }

void TscGPMeter120::SetValue(double valor) {
    valor = qBound(minimo_, valor, maximo_);
    // An unchanged value after clamping causes no repaint and no notification.
    if (valor == valor_) return;
    valor_ = valor;
    update();
    AvisarValor(this, valor_);
}

void TscGPMeter120::SetMinValue(double minimo) {
    minimo_ = minimo;
    // The maximum follows a raised minimum, so the range never inverts.
    if (maximo_ < minimo_) maximo_ = minimo_;
    valor_ = qBound(minimo_, valor_, maximo_);
    update();
}

void TscGPMeter120::SetMaxValue(double maximo) {
    maximo_ = qMax(minimo_, maximo);
    valor_ = qBound(minimo_, valor_, maximo_);
    update();
}

double TscGPMeter120::AnguloAguja() const {
    // An empty range pins the needle at 150 degrees and avoids a division by zero. With range
    // 0..100 and value 25, t is 0.25 and the angle is 120.
    const double t = maximo_ > minimo_ ? (valor_ - minimo_) / (maximo_ - minimo_) : 0;
    return 150.0 - 120.0 * t;
}

TscGPMeter120::Medidas TscGPMeter120::Geometria() const {
    Medidas m;
    m.placa = QRectF(rect()).adjusted(3, 3, -3, -3);
    // The band spans 30 to 150 degrees, so its half-width is about 0.866 R; R is limited by that
    // and by the height. At 153x88 the plate is 147x82, and R = min(78.9, 58) = 58.
    const double R = qMin(m.placa.width() / 2 / 0.866 - 6, m.placa.height() - 24);
    m.centro = QPointF(m.placa.center().x(), m.placa.bottom() - 14);
    m.interior = R * 0.80;
    m.exterior = R * 0.93;
    return m;
}

QPolygonF TscGPMeter120::PoligonoAguja() const {
    const Medidas m = Geometria();
    const double a = AnguloAguja();
    // The base lies 3.2 px either side of the hub, perpendicular to the needle. The tip stops 2 px
    // inside the band's outer edge.
    return QPolygonF({Punto(m.centro, 3.2, a + 90), Punto(m.centro, m.exterior - 2, a), Punto(m.centro, 3.2, a - 90)});
}

QRectF TscGPMeter120::RectEtiqueta(int i) const {
    // The middle label above the arc; the end labels beside the ends of the band, beyond the
    // needle's sweep.
    const Medidas m = Geometria();
    // Label 1 sits straight up beyond the outer radius. Labels 0 and 2 sit mid-band at 170 and 10
    // degrees, outside the 30..150 sweep.
    const QPointF t = i == 1 ? Punto(m.centro, m.exterior + 8, 90)
                             : Punto(m.centro, (m.interior + m.exterior) / 2, i == 0 ? 170 : 10);
    return QRectF(t.x() - 12, t.y() - 6, 24, 12);
}

void TscGPMeter120::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Medidas m = Geometria();
    const QRectF placa = m.placa;
    const QColor tinta = clBtnText();

    // Plate.
    QLinearGradient fondo(placa.topLeft(), placa.bottomLeft());
    fondo.setColorAt(0, QColor(0xff, 0xfd, 0xf4));
    fondo.setColorAt(1, QColor(0xfc, 0xe9, 0xf2));
    p.setPen(QPen(QColor(0xe6, 0xb3, 0xcf), 1.2));
    p.setBrush(fondo);
    p.drawRoundedRect(placa, 12, 12);

    const QPointF c = m.centro;
    const double interior = m.interior, exterior = m.exterior;
    const QRectF rExt(c.x() - exterior, c.y() - exterior, 2 * exterior, 2 * exterior);
    const QRectF rInt(c.x() - interior, c.y() - interior, 2 * interior, 2 * interior);

    // Coloured band: mint through lemon to strawberry.
    QConicalGradient banda(c, 30);
    // The conical gradient starts at 30 degrees and runs counter-clockwise. The 120-degree band is
    // about a third of a turn, so stops 0 to 0.34 span it, with stop 0 at the maximum end.
    banda.setColorAt(0.0, QColor(0xff, 0x6f, 0x91));
    banda.setColorAt(0.08, QColor(0xff, 0xc8, 0x57));
    banda.setColorAt(0.20, QColor(0x9b, 0xe8, 0x9a));
    banda.setColorAt(0.34, QColor(0x7f, 0xdc, 0xc0));
    banda.setColorAt(1.0, QColor(0x7f, 0xdc, 0xc0));
    QPainterPath arco;
    // The outer arc goes clockwise from 150 to 30, then the inner arc returns to 150, closing a
    // ring segment.
    arco.arcMoveTo(rExt, 150);
    arco.arcTo(rExt, 150, -120);
    arco.arcTo(rInt, 30, 120);
    arco.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(banda);
    p.drawPath(arco);

    // Ticks every 10, with the labels 0, 50 and 100.
    QColor marca = tinta;
    marca.setAlpha(170);
    QFont letra = font();
    letra.setPixelSize(9);
    p.setFont(letra);
    for (int i = 0; i <= 20; ++i) {
        // The 21 ticks lie 6 degrees apart and point inward from the inner radius. Even i gives
        // the longer, thicker ticks.
        const double a = 150.0 - 120.0 * i / 20;
        const bool mayor = i % 2 == 0;
        p.setPen(QPen(marca, mayor ? 1.4 : 0.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(Punto(c, interior - (mayor ? 6 : 3), a), Punto(c, interior - 1, a));
        if (i % 10 == 0) {
            p.setPen(marca);
            // i = 0, 10 and 20 label the minimum, midpoint and maximum; i/10 picks label box 0, 1
            // or 2. int() truncates toward zero, so a midpoint of 2.5 shows "2".
            const double v = minimo_ + (maximo_ - minimo_) * i / 20;
            p.drawText(RectEtiqueta(i / 10), Qt::AlignCenter, QString::number(int(v)));
        }
    }

    // Needle and hub.
    p.setBrush(QColor(0xd9, 0x3f, 0x87));
    p.setPen(QPen(QColor(0xa8, 0x2c, 0x66), 0.8));
    p.drawPolygon(PoligonoAguja());
    QRadialGradient cubo(c - QPointF(1.5, 1.5), 7);
    cubo.setColorAt(0, QColor(0xff, 0xf0, 0xf7));
    cubo.setColorAt(1, QColor(0xe8, 0x8a, 0xb8));
    p.setBrush(cubo);
    p.drawEllipse(c, 6, 6);
}

}  // namespace ui
