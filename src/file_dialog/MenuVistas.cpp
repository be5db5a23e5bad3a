/*
 * Builds a menu whose single item is a grid of checkable picture buttons in an exclusive group,
 * each button's id being its picture's index. A click checks the button, records the index, closes
 * the menu and emits ItemClick; SetItemIndex checks a button from code without emitting.
 */
#include "file_dialog/MenuVistas.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>
#include <QWidgetAction>

namespace explorador {

TMenuVistas::TMenuVistas(const QList<QIcon>& imagenes, int columnas, QWidget* padre) : QMenu(padre) {
    auto* rejilla = new QWidget(this);
    auto* capa = new QGridLayout(rejilla);
    capa->setContentsMargins(2, 2, 2, 2);
    capa->setSpacing(4);
    grupo_ = new QButtonGroup(this);
    grupo_->setExclusive(true);
    for (int i = 0; i < imagenes.size(); ++i) {
        auto* boton = new QToolButton(rejilla);
        boton->setObjectName(QStringLiteral("scGalleryItem%1").arg(i));
        boton->setIcon(imagenes[i]);
        boton->setIconSize(QSize(32, 32));
        boton->setFixedSize(42, 42);
        boton->setCheckable(true);
        boton->setAutoRaise(true);
        boton->setFocusPolicy(Qt::NoFocus);
        grupo_->addButton(boton, i);
        // Picture i goes to row i / columnas, column i % columnas: with 3 columns, picture 4 goes
        // to row 1, column 1.
        capa->addWidget(boton, i / columnas, i % columnas);
    }
    auto* accion = new QWidgetAction(this);
    accion->setDefaultWidget(rejilla);
    addAction(accion);
    connect(grupo_, &QButtonGroup::idClicked, this, [this](int i) {
        SetItemIndex(i);
        hide();
        emit ItemClick(i);
    });
    SetItemIndex(0);
}

void TMenuVistas::SetItemIndex(int indice) {
    indice_ = indice;
    // An index with no button is stored, but no button is checked.
    if (QAbstractButton* b = grupo_->button(indice)) b->setChecked(true);
}

QToolButton* TMenuVistas::Item(int indice) const {
    return qobject_cast<QToolButton*>(grupo_->button(indice));
}

int TMenuVistas::ItemCount() const {
    return grupo_->buttons().size();
}

}  // namespace explorador
