#pragma once
// Page transitions (TseAnimation): freeze the picture of a rectangle of a control, let the
// control change underneath, then push the new picture in over the old one and remove the
// cover.
//
//   anima.FreezeControlClient(pc, r);   // the old picture stays on screen over r
//   pc->SetActivePageIndex(2);           // switch underneath
//   anima.SetRotation(ui::TseRotation::krRotate270);
//   anima.Execute();                     // plays for Time ms; events keep being processed
//   anima.Restore();                     // removes the cover; repaints the control
//
// Execute runs a local loop that processes the application's events, stepping the picture
// every 20 ms, and returns when Time has passed. A new FreezeControlClient while a transition
// plays (from a handler run inside that loop) ends the playing one at once.
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>

class QWidget;

namespace ui {

// Direction of the push: krNone: the new picture comes in from the left; krRotate90: from the
// bottom; krRotate180: from the right; krRotate270: from the top.
enum class TseRotation { krNone, krRotate90, krRotate180, krRotate270 };

class TseAnimation {
public:
    TseAnimation();
    ~TseAnimation();
    TseAnimation(const TseAnimation&) = delete;
    TseAnimation& operator=(const TseAnimation&) = delete;

    QString Effect() const { return efecto_; }
    void SetEffect(const QString& efecto) { efecto_ = efecto; }   // the push is the one drawn
    int Time() const { return tiempo_; }
    void SetTime(int ms);                                         // kept within 50..9000
    TseRotation Rotation() const { return rotacion_; }
    void SetRotation(TseRotation rotacion) { rotacion_ = rotacion; }
    bool ForceControlUpdate() const { return forzar_; }
    void SetForceControlUpdate(bool forzar) { forzar_ = forzar; }

    void FreezeControlClient(QWidget* control, const QRect& rectangulo);
    void Execute();
    void Restore();

    bool Congelado() const;    // a picture is frozen (between Freeze and Restore)
    bool Reproduciendo() const; // Execute is running

    // Spanish names of the same three steps.
    void Congelar(QWidget* control, const QRect& r) { FreezeControlClient(control, r); }
    void Ejecutar() { Execute(); }
    void Restaurar() { Restore(); }

    struct Estado;
private:
    QString efecto_ = QStringLiteral("[ MANUAL ] - Push");
    int tiempo_ = 150;
    TseRotation rotacion_ = TseRotation::krRotate180;
    bool forzar_ = true;
    std::shared_ptr<Estado> estado_;
};

}  // namespace ui
