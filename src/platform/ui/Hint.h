#pragma once
// Styled hints: a control's Hint is its tooltip with every "^" turned into a line break; a
// per-control ShowHint flag suppresses it while false. Hints stay up for
// vcl::TAplicacion::HintHidePause() milliseconds (15 s in this program).
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QWidget;

namespace ui {

void SetHint(QWidget* control, const QString& hint);
QString Hint(const QWidget* control);   // with line breaks
// ShowHint is True by default. Setting it False also hides the hint if it is on screen.
void SetShowHint(QWidget* control, bool mostrar);
bool ShowHint(const QWidget* control);

// Shows a hint text now at a screen position for the hint pause ("^" breaks lines).
void MostrarHint(const QPoint& posicionGlobal, const QString& texto, QWidget* control,
                 const QRect& zona = {});
void OcultarHint();

// The application-wide hint component (TscHint): an event filter on the application that
// shows hints in the skin's style for the hint pause. Installed once; SetHint installs it too.
class TscHint : public QObject {
    Q_OBJECT
public:
    static TscHint* Instalar();
protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
private:
    explicit TscHint(QObject* parent);
};

}  // namespace ui
