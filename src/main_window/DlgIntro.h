#pragma once
// TfDlgIntro: the one-line entry dialog (New entry of a replacement list). A dialog window
// with only its close button; a prompt, an edit field and OK (modal result 1, also Enter) and
// Cancel (modal result 2, also Escape and the close button). The caller captions it, shows it
// modally and frees it at once.
#include <QDialog>

#include "platform/ui/TscButton.h"
#include "platform/ui/TscGPEdit.h"
#include "platform/ui/TscLabel.h"

class TfDlgIntro : public QDialog {
    Q_OBJECT
public:
    static constexpr int AnchoCliente = 449;
    static constexpr int AltoCliente = 124;

    explicit TfDlgIntro(QWidget* parent = nullptr);

    ui::TscLabel* sclIntro = nullptr;
    ui::TscGPEdit* scgpeIntro = nullptr;
    ui::TscButton* scbOK = nullptr;
    ui::TscButton* scbCancelar = nullptr;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    // Closing the window any other way is Cancel.
    void reject() override;
};

// The dialog while it exists; null otherwise.
extern TfDlgIntro* fDlgIntro;
