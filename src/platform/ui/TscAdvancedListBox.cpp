/*
 * Implements the skinned list box on top of QListWidget. Each item keeps its caption as display
 * text and its detail and image index in two user data roles. A private delegate paints the
 * rounded highlight, the picture, and one or two lines of text from those roles. ItemHeight sets
 * every row's height through the delegate's size hint, and uniform item sizes let Qt rely on that.
 * Programmatic changes block signals, while mouse releases and key presses emit OnItemClick and
 * OnClick themselves.
 */
#include "platform/ui/TscAdvancedListBox.h"

#include "platform/ui/Colores.h"
#include "platform/ui/Imagenes.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace ui {

namespace {
constexpr int kDetalle = Qt::UserRole + 1;
constexpr int kImagen = Qt::UserRole + 2;

class DelegadoLista : public QStyledItemDelegate {
public:
    explicit DelegadoLista(TscAdvancedListBox* lista) : QStyledItemDelegate(lista), lista_(lista) {}

    // Every row is as wide as the viewport and ItemHeight high, whatever its text. SetItemHeight
    // re-lays out the items so the new height is asked for.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {lista_->viewport()->width(), lista_->ItemHeight()};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // Inset 2 px at the sides and 1 px at top and bottom, so the highlights of neighbouring
        // rows do not touch.
        const QRectF r = QRectF(opcion.rect).adjusted(2, 1, -2, -1);
        const bool seleccionado = opcion.state & QStyle::State_Selected;
        // The MouseOver state only arrives because the constructor enables WA_Hover on the
        // viewport.
        const bool encima = opcion.state & QStyle::State_MouseOver;
        if (seleccionado) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, QColor(0xff, 0xd6, 0xea));
            g.setColorAt(1, QColor(0xf9, 0xb9, 0xd8));
            p->setPen(QPen(QColor(0xe0, 0x8d, 0xba), 1));
            p->setBrush(g);
            p->drawRoundedRect(r, 7, 7);
        } else if (encima) {
            p->setPen(Qt::NoPen);
            p->setBrush(QColor(0xdc, 0xf7, 0xeb));
            p->drawRoundedRect(r, 7, 7);
        }
        int x = int(r.left()) + 6;
        const TImageList* imagenes = lista_->Images();
        // The text moves right by the list's image width plus 6 even when this item has no
        // picture, so captions stay aligned. For example, with 16-px images the text starts at
        // r.left() + 6 + 16 + 6 = r.left() + 28.
        if (imagenes) {
            const QPixmap imagen = imagenes->Pixmap(indice.data(kImagen).toInt());
            if (!imagen.isNull()) p->drawPixmap(x, int(r.center().y() - imagen.height() / 2.0), imagen);
            x += imagenes->Width() + 6;
        }
        const QString caption = indice.data(Qt::DisplayRole).toString();
        const QString detalle = indice.data(kDetalle).toString();
        const QRect texto(x, int(r.top()), int(r.right()) - x - 4, int(r.height()));
        QFont letra = opcion.font;
        p->setPen(clBtnText());
        // Two lines are drawn only when details are shown and this item has one. The bold caption
        // is bottom-aligned in the upper half, and the detail at alpha 165 is top-aligned in the
        // lower half, so the two lines meet at the middle.
        if (lista_->ShowItemDetails() && !detalle.isEmpty()) {
            letra.setBold(true);
            p->setFont(letra);
            const QFontMetrics fm(letra);
            p->drawText(texto.adjusted(0, 2, 0, -texto.height() / 2), Qt::AlignLeft | Qt::AlignBottom,
                        fm.elidedText(caption, Qt::ElideRight, texto.width()));
            letra.setBold(false);
            p->setFont(letra);
            QColor gris = clBtnText();
            gris.setAlpha(165);
            p->setPen(gris);
            p->drawText(texto.adjusted(0, texto.height() / 2, 0, -2), Qt::AlignLeft | Qt::AlignTop,
                        QFontMetrics(letra).elidedText(detalle, Qt::ElideRight, texto.width()));
        } else {
            p->setFont(letra);
            p->drawText(texto, Qt::AlignLeft | Qt::AlignVCenter, QFontMetrics(letra).elidedText(caption, Qt::ElideRight, texto.width()));
        }
        p->restore();
    }

private:
    TscAdvancedListBox* lista_;
};
}  // namespace

TscAdvancedListBox::TscAdvancedListBox(QWidget* parent) : QListWidget(parent) {
    setItemDelegate(new DelegadoLista(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Appends through InsertItem at the end and returns the new index.
int TscAdvancedListBox::AddItem(const QString& caption, const QString& detail, int indiceImagen) {
    InsertItem(count(), caption, detail, indiceImagen);
    return count() - 1;
}

void TscAdvancedListBox::InsertItem(int indice, const QString& caption, const QString& detail, int indiceImagen) {
    auto* elemento = new QListWidgetItem(caption);
    elemento->setData(kDetalle, detail);
    elemento->setData(kImagen, indiceImagen);
    // Out-of-range indexes are clamped: -3 inserts at the top, and 99 in a 5-item list appends.
    insertItem(qBound(0, indice, count()), elemento);
}

void TscAdvancedListBox::DeleteItem(int indice) {
    if (indice < 0 || indice >= count()) return;
    // Signals are blocked, so removing the current item raises no selection or current-row signal.
    // The explicit update then repaints the rows.
    const QSignalBlocker bloqueo(this);
    delete takeItem(indice);
    viewport()->update();
}

void TscAdvancedListBox::ClearItems() {
    // Blocks signals for the same reason as DeleteItem.
    const QSignalBlocker bloqueo(this);
    clear();
}

QString TscAdvancedListBox::ItemCaption(int indice) const {
    const QListWidgetItem* e = item(indice);
    return e ? e->text() : QString();
}

void TscAdvancedListBox::SetItemCaption(int indice, const QString& caption) {
    if (QListWidgetItem* e = item(indice)) e->setText(caption);
}

QString TscAdvancedListBox::ItemDetail(int indice) const {
    const QListWidgetItem* e = item(indice);
    return e ? e->data(kDetalle).toString() : QString();
}

void TscAdvancedListBox::SetItemDetail(int indice, const QString& detail) {
    if (QListWidgetItem* e = item(indice)) e->setData(kDetalle, detail);
}

int TscAdvancedListBox::ItemImageIndex(int indice) const {
    const QListWidgetItem* e = item(indice);
    return e ? e->data(kImagen).toInt() : -1;
}

void TscAdvancedListBox::SetItemImageIndex(int indice, int indiceImagen) {
    if (QListWidgetItem* e = item(indice)) e->setData(kImagen, indiceImagen);
}

// Any index out of range, including -1, clears both the current row and the selection. Signals are
// blocked in every case, so setting the index raises nothing.
void TscAdvancedListBox::SetItemIndex(int indice) {
    const QSignalBlocker bloqueo(this);
    if (indice < 0 || indice >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return;
    }
    setCurrentRow(indice);
    scrollToItem(item(indice));
}

void TscAdvancedListBox::SetImages(const TImageList* imagenes) {
    imagenes_ = imagenes;
    viewport()->update();
}

void TscAdvancedListBox::SetItemHeight(int alto) {
    // Heights below 8 are raised to 8. doItemsLayout makes the view ask the delegate for the new
    // height.
    altoElemento_ = qMax(8, alto);
    doItemsLayout();
}

void TscAdvancedListBox::SetShowItemDetails(bool mostrar) {
    mostrarDetalle_ = mostrar;
    viewport()->update();
}

void TscAdvancedListBox::mouseReleaseEvent(QMouseEvent* evento) {
    // The base handler runs first, so the selection has already changed when the signals fire.
    // OnItemClick is emitted only when the release is over an item.
    QListWidget::mouseReleaseEvent(evento);
    if (evento->button() != Qt::LeftButton) return;
    if (itemAt(evento->position().toPoint())) emit OnItemClick();
    emit OnClick();
}

void TscAdvancedListBox::keyPressEvent(QKeyEvent* evento) {
    const int antes = currentRow();
    QListWidget::keyPressEvent(evento);
    // Both signals fire only when the key moved the current row onto an item. Keys that leave the
    // row unchanged or clear it emit nothing.
    if (currentRow() != antes && currentRow() >= 0) {
        emit OnItemClick();
        emit OnClick();
    }
}

}  // namespace ui
