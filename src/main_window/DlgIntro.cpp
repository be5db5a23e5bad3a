/*
 * Builds the one-line entry dialog at a fixed size: a prompt label, an edit field, and OK and
 * Cancel buttons. Every way of closing it ends in done with mrOk or mrCancel: the button clicks,
 * Enter and Escape in keyPressEvent, and reject for the close button.
 */
#include "main_window/DlgIntro.h"

#include "app/Ventanas.h"

#include <QKeyEvent>

TfDlgIntro* fDlgIntro = nullptr;

TfDlgIntro::TfDlgIntro(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("fDlgIntro"));
    setModal(true);
    QFont letra(QStringLiteral("Tahoma"));
    letra.setPixelSize(11);
    setFont(letra);
    // Fixed size, so the user cannot resize the dialog and the hard-coded geometry below stays
    // valid.
    setFixedSize(AnchoCliente, AltoCliente);

    sclIntro = new ui::TscLabel(this);
    sclIntro->setObjectName(QStringLiteral("sclIntro"));
    sclIntro->move(16, 16);
    // The label sizes itself to the prompt the caller gives it.
    sclIntro->SetAutoSize(true);

    scgpeIntro = new ui::TscGPEdit(this);
    scgpeIntro->setObjectName(QStringLiteral("scgpeIntro"));
    scgpeIntro->setGeometry(16, 36, 417, 23);

    scbOK = new ui::TscButton(this);
    scbOK->setObjectName(QStringLiteral("scbOK"));
    scbOK->setGeometry(131, 80, 91, 26);
    // The property only records the result on the button; the click itself closes the dialog
    // through the connection below.
    scbOK->setProperty("ModalResult", mrOk);
    connect(scbOK, &QAbstractButton::clicked, this, [this] { done(mrOk); });

    scbCancelar = new ui::TscButton(this);
    scbCancelar->setObjectName(QStringLiteral("scbCancelar"));
    scbCancelar->setGeometry(227, 80, 91, 26);
    scbCancelar->setProperty("ModalResult", mrCancel);
    connect(scbCancelar, &QAbstractButton::clicked, this, [this] { done(mrCancel); });

    // The edit comes first in the tab order and has the focus when the dialog opens.
    setTabOrder(scgpeIntro, scbOK);
    setTabOrder(scbOK, scbCancelar);
    scgpeIntro->setFocus(Qt::OtherFocusReason);
}

void TfDlgIntro::keyPressEvent(QKeyEvent* evento) {
    // Only plain or keypad presses are handled here; Ctrl+Enter and other combinations go to
    // QDialog.
    if (evento->modifiers() == Qt::NoModifier || evento->modifiers() == Qt::KeypadModifier) {
        switch (evento->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // The default button, unless the focus is on Cancel (Enter then presses Cancel).
            done(focusWidget() == scbCancelar ? mrCancel : mrOk);
            return;
        case Qt::Key_Escape: done(mrCancel); return;
        default: break;
        }
    }
    // Every other key, and any modified Enter or Escape, gets QDialog's default handling.
    QDialog::keyPressEvent(evento);
}

void TfDlgIntro::reject() {
    // QDialog's own reject would return Rejected (0); this makes the caller see mrCancel instead.
    done(mrCancel);
}
