#pragma once
// Skinned 120-degree level meter (TscGPMeter120): a needle over a coloured arc, MinValue 0,
// MaxValue 100 by default.
#include <QPolygonF>
#include <QWidget>

namespace ui {

class TscGPMeter120 : public QWidget {
    Q_OBJECT
public:
    explicit TscGPMeter120(QWidget* parent = nullptr);

    double Value() const { return valor_; }
    void SetValue(double valor);  // kept within MinValue..MaxValue
    double MinValue() const { return minimo_; }
    double MaxValue() const { return maximo_; }
    void SetMinValue(double minimo);
    void SetMaxValue(double maximo);

    // Needle angle in degrees (0 = right, counter-clockwise): 150 at the minimum, 30 at the maximum.
    double AnguloAguja() const;
    // Geometry, in client coordinates: the needle's outline at the current value, and the box of
    // scale label i (0: the minimum, 1: the middle, 2: the maximum), which lies outside the
    // needle's sweep so that the needle never covers it.
    QPolygonF PoligonoAguja() const;
    QRectF RectEtiqueta(int i) const;

    QSize sizeHint() const override { return {153, 88}; }

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    struct Medidas {
        QRectF placa;
        QPointF centro;
        double interior, exterior;   // radii of the coloured band
    };
    Medidas Geometria() const;

    double valor_ = 0, minimo_ = 0, maximo_ = 100;
};

}  // namespace ui
