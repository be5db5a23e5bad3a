#pragma once
// What the editing commands need of an edit field (memo or one-line edit): positions and
// lengths count UTF-16 code units; in a memo a line break counts two (CR LF).
#include <QString>

class QObject;
class QWidget;

namespace ui {

class CampoEdicion {
public:
    virtual ~CampoEdicion() = default;

    virtual QWidget* Widget() = 0;
    virtual bool EsMemo() const { return false; }

    virtual QString Text() const = 0;
    virtual void SetText(const QString& texto) = 0;
    virtual int TextLength() const = 0;
    virtual int SelStart() const = 0;
    virtual void SetSelStart(int inicio) = 0;   // collapses the selection at that place
    virtual int SelLength() const = 0;
    virtual void SetSelLength(int longitud) = 0; // selects from SelStart on
    virtual QString SelText() const = 0;
    virtual void SetSelText(const QString& texto) = 0;

    virtual bool ReadOnly() const = 0;
    virtual void SetReadOnly(bool soloLectura) = 0;

    virtual bool CanUndo() const = 0;
    virtual void Undo() = 0;
    virtual void CutToClipboard() = 0;
    virtual void CopyToClipboard() = 0;
    virtual void PasteFromClipboard() = 0;
    virtual void ClearSelection() = 0;  // deletes the selected text
    virtual void SelectAll() = 0;
};

// The edit-field side of a control, or null when it is none.
CampoEdicion* ComoCampo(QObject* control);

}  // namespace ui
