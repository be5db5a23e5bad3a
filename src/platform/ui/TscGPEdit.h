#pragma once
// Skinned one-line edit fields (TscGPEdit, TscEdit) with the editing commands of an edit
// field. Line breaks typed or pasted into them are removed. OnChange comes on every change of
// the text, by the user or by SetText.
#include <QLineEdit>

#include "platform/ui/CampoEdicion.h"

namespace ui {

class TscGPEdit : public QLineEdit, public CampoEdicion {
    Q_OBJECT
public:
    explicit TscGPEdit(QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    QString Text() const override { return text(); }
    void SetText(const QString& texto) override;
    int TextLength() const override { return text().size(); }
    int SelStart() const override;
    void SetSelStart(int inicio) override;
    int SelLength() const override;
    void SetSelLength(int longitud) override;
    QString SelText() const override { return selectedText(); }
    void SetSelText(const QString& texto) override;
    bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool soloLectura) override { setReadOnly(soloLectura); }
    bool CanUndo() const override { return isUndoAvailable(); }
    void Undo() override { undo(); }
    void CutToClipboard() override;
    void CopyToClipboard() override { copy(); }
    void PasteFromClipboard() override;
    void ClearSelection() override;
    void SelectAll() override { selectAll(); }

    int MaxLength() const { return maxLength(); }
    void SetMaxLength(int longitud) { setMaxLength(longitud > 0 ? longitud : 32767); }

signals:
    void OnChange();

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

class TscEdit : public TscGPEdit {
    Q_OBJECT
public:
    using TscGPEdit::TscGPEdit;
};

}  // namespace ui
