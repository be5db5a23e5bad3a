#pragma once
// The view menu: a drop-down of picture items in a grid, the current one highlighted.
#include <QMenu>

class QButtonGroup;
class QToolButton;

namespace explorador {

class TMenuVistas : public QMenu {
    Q_OBJECT
public:
    // `imagenes` are the items' pictures, laid out in `columnas` columns.
    TMenuVistas(const QList<QIcon>& imagenes, int columnas, QWidget* padre = nullptr);
    int ItemIndex() const { return indice_; }
    void SetItemIndex(int indice);
    QToolButton* Item(int indice) const;
    int ItemCount() const;

signals:
    void ItemClick(int indice);

private:
    QButtonGroup* grupo_;
    int indice_ = 0;
};

}  // namespace explorador
