#pragma once
// The memo (TMemo): a plain-text editor whose Text, SelStart, SelLength and SelText count
// UTF-16 code units with every line break as two units (CR LF), as the program's positions do.
// Setting Text turns every lone CR or LF into a line break. Reading Text costs nothing while
// the text is unchanged and, after an edit, about a move of the text after it. OnChange comes
// on every change of the text, by the user or by the program. Between BeginUpdate and
// EndUpdate (nested) the memo keeps showing what it showed at BeginUpdate. Tab moves the focus
// on; Ctrl+Tab types a tab.
#include <QPixmap>
#include <QPlainTextEdit>

#include "platform/memo/TextoMemoEnCache.h"
#include "platform/ui/CampoEdicion.h"

namespace vcl {

class TMemo : public QPlainTextEdit, public ui::CampoEdicion {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent = nullptr);
    ~TMemo() override;

    QWidget* Widget() override { return this; }
    bool EsMemo() const override { return true; }

    QString Text() const override;
    void SetText(const QString& texto) override;
    int TextLength() const override;   // GetTextLen: in memo units
    int SelStart() const override;
    void SetSelStart(int inicio) override;
    int SelLength() const override;
    void SetSelLength(int longitud) override;
    QString SelText() const override;
    void SetSelText(const QString& texto) override;
    // Selects memo positions inicio .. inicio + longitud in one step.
    void Seleccionar(int inicio, int longitud);
    void Clear();

    bool ReadOnly() const override { return isReadOnly(); }
    void SetReadOnly(bool soloLectura) override { setReadOnly(soloLectura); }
    bool CanUndo() const override;
    void Undo() override { undo(); }
    void CutToClipboard() override { cut(); }
    void CopyToClipboard() override { copy(); }
    void PasteFromClipboard() override { paste(); }
    void ClearSelection() override;
    void SelectAll() override { selectAll(); }

    // The selection stays visible while another control has the focus (HideSelection False).
    void SetHideSelection(bool ocultar);

    void BeginUpdate();
    void EndUpdate();

    int PosicionEditor(int posicionMemo) const;
    int PosicionMemo(int posicionEditor) const;

signals:
    void OnChange();

protected:
    void insertFromMimeData(const QMimeData* datos) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void PintarFoto(QWidget* parte);

    mutable TextoMemoEnCache texto_;  // what Text() gives, kept up to date by every change
    int actualizaciones_ = 0;
    QPixmap foto_;  // the memo as it was when the update began
    bool ocultarSeleccion_ = true;
};

}  // namespace vcl
