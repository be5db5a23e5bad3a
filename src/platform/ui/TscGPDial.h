#pragma once
// Skinned dial (TscGPDial). Its defaults are the volume dial's settings: range 0..100, step 1,
// value 100; scale of 10 steps with 5 sub-steps labelled "##0"; the value not written; fill
// gradient (90 degrees) in the fill colour F7BC91; lime knob; 2-pixel frame in the button-text
// colour; no progress arc; the ten coloured sections. It takes no focus from a click.
// The knob follows the pointer's angle while a button is held; the wheel and, when focused,
// the arrow keys move it by one step.
#include <QColor>
#include <QVector>
#include <QWidget>

#include "platform/ui/Secciones.h"

namespace ui {

class TscGPDial : public QWidget {
    Q_OBJECT
public:
    explicit TscGPDial(QWidget* parent = nullptr);

    double Value() const { return valor_; }
    void SetValue(double valor);  // kept within the range; OnChange when it changes
    double MinValue() const { return minimo_; }
    double MaxValue() const { return maximo_; }
    void SetRange(double minimo, double maximo);
    double Step() const { return paso_; }
    void SetStep(double paso);    // pointer and keys move in whole steps

    QColor FillColor() const { return relleno_; }
    void SetFillColor(const QColor& color);
    QColor KnobColor() const { return perilla_; }
    void SetKnobColor(const QColor& color);
    void SetSections(const QVector<TSeccionEscala>& secciones);
    const QVector<TSeccionEscala>& Sections() const { return secciones_; }
    void SetScale(int pasos, int subpasos);
    void SetShowValue(bool mostrar);

    // Knob angle in degrees (0 = right, counter-clockwise) for a value; 225 at the minimum,
    // -45 at the maximum. Value for a point in client coordinates, before stepping.
    double AnguloDe(double valor) const;
    double ValorEnPunto(const QPointF& punto) const;

    QSize sizeHint() const override { return {127, 127}; }

signals:
    void OnChange();

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    double Redondear(double valor) const;

    double valor_ = 100, minimo_ = 0, maximo_ = 100, paso_ = 1;
    QColor relleno_;
    QColor perilla_;
    QVector<TSeccionEscala> secciones_;
    int pasosEscala_ = 10, subpasosEscala_ = 5;
    bool mostrarValor_ = false;
    bool arrastrando_ = false;
};

}  // namespace ui
