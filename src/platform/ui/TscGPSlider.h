#pragma once
// Skinned slider (TscGPSlider). Its defaults are the rate and pitch sliders' settings:
// vertical (maximum at the top), range -10..10, step 1 in whole steps, value 0; scale of
// 10 steps with 2 sub-steps labelled "##0", smooth ticks in the button-text colour (alpha 200);
// nineteen coloured sections (alpha 200); thumb 12552288 (disabled: the button-shadow colour);
// track in the button-text colour with alpha 50 (the program changes both); no progress bar.
// A click on the track does not move the thumb: only dragging the thumb, the wheel and, when
// focused, the arrow keys change the value. It takes no focus from a click.
#include <QColor>
#include <QVector>
#include <QWidget>

#include "platform/ui/Secciones.h"

namespace ui {

class TscGPSlider : public QWidget {
    Q_OBJECT
public:
    enum class LadoEscala { Antes, Despues };  // scale before (left of) or after the track

    explicit TscGPSlider(QWidget* parent = nullptr);

    double Value() const { return valor_; }
    void SetValue(double valor);  // kept within the range; OnChange when it changes
    double MinValue() const { return minimo_; }
    double MaxValue() const { return maximo_; }
    void SetRange(double minimo, double maximo);
    double Step() const { return paso_; }
    void SetStep(double paso);

    QColor TrackColor() const { return colorPista_; }
    void SetTrackColor(const QColor& color);
    int TrackAlpha() const { return alfaPista_; }
    void SetTrackAlpha(int alfa);
    QColor ThumbColor() const { return colorCursor_; }
    void SetThumbColor(const QColor& color);
    void SetSections(const QVector<TSeccionEscala>& secciones);
    void SetScale(int pasos, int subpasos);
    void SetScalePosition(LadoEscala lado);
    LadoEscala ScalePosition() const { return ladoEscala_; }

    // Geometry, in client coordinates: the thumb's rectangle and the track's line.
    QRectF RectCursor() const;
    QRectF RectPista() const;

    QSize sizeHint() const override { return {57, 177}; }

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
    double YDeValor(double valor) const;
    double ValorDeY(double y) const;
    double Redondear(double valor) const;

    double valor_ = 0, minimo_ = -10, maximo_ = 10, paso_ = 1;
    QColor colorPista_;
    int alfaPista_ = 50;
    QColor colorCursor_;
    QVector<TSeccionEscala> secciones_;
    int pasosEscala_ = 10, subpasosEscala_ = 2;
    LadoEscala ladoEscala_ = LadoEscala::Despues;
    bool arrastrando_ = false;
    double desfaseArrastre_ = 0;
};

}  // namespace ui
