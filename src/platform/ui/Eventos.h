#pragma once
// The mouse and focus events of any control, as the program's handlers take them (OnMouseEnter,
// OnMouseLeave, OnMouseDown, OnMouseMove, OnMouseUp, OnEnter, OnExit). One Eventos object per
// control, made on first use; positions are in the control's client coordinates (for scroll
// areas such as the memo and the list box, those of the whole control).
//
//   connect(ui::Eventos::De(scbNuevo), &ui::Eventos::OnMouseEnter, this, &TfVnPrincipal::scbNuevoMouseEnter);
#include <QObject>
#include <QPoint>

class QMenu;
class QWidget;

namespace ui {

class Eventos : public QObject {
    Q_OBJECT
public:
    static Eventos* De(QWidget* control);
    QWidget* Control() const { return control_; }

signals:
    void OnMouseEnter(QWidget* sender);
    void OnMouseLeave(QWidget* sender);
    void OnMouseDown(QWidget* sender, Qt::MouseButton boton, QPoint pos);
    void OnMouseMove(QWidget* sender, Qt::MouseButtons botones, QPoint pos);
    void OnMouseUp(QWidget* sender, Qt::MouseButton boton, QPoint pos);
    void OnDblClick(QWidget* sender, QPoint pos);
    void OnEnter(QWidget* sender);  // the control got the focus
    void OnExit(QWidget* sender);   // the control lost the focus

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit Eventos(QWidget* control);
    QWidget* control_;
};

// The control under the mouse cursor (ControlBajoCursor), or null.
QWidget* ControlBajoCursor();

// Context menu of a control (PopupMenu): a right click opens the menu at the cursor; while it
// is open and until the next popup, PopupComponent(menu) is the control it was opened for.
// The menu's aboutToShow is its OnPopup.
void SetPopupMenu(QWidget* control, QMenu* menu);
QWidget* PopupComponent(const QMenu* menu);

}  // namespace ui
