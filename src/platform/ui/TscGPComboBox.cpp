/*
 * Combo box whose items carry a detail text and an image index in extra item roles. One shared
 * routine paints them, both in the closed box and, through a delegate, in the drop-down list. The
 * delegate asks the combo for the image list, item height and detail setting on each paint, so
 * changing these takes effect on the next repaint. OnChange has two sources: a pick in the list
 * through currentIndexChanged, and SetItemIndex, which sets fijando_ to mute the first source and
 * then emits once itself. AddItem and ClearItems block signals, so filling the list raises
 * nothing.
 */
#include "platform/ui/TscGPComboBox.h"

#include "platform/ui/Colores.h"
#include "platform/ui/Imagenes.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QPainterPath>
#include <QStyledItemDelegate>

namespace ui {

namespace {
// Extra item-data roles above Qt::UserRole, so they never clash with the display text.
constexpr int kDetalle = Qt::UserRole + 1;
constexpr int kImagen = Qt::UserRole + 2;

// Draws a picture and a caption (and the detail when shown) in a rectangle.
void PintarElemento(QPainter* p, const QRect& r, const TImageList* imagenes, int indiceImagen, const QString& caption,
                    const QString& detalle, bool mostrarDetalle, const QFont& fuente) {
    int x = r.left() + 6;
    if (imagenes) {
        const QPixmap imagen = imagenes->Pixmap(indiceImagen);
        if (!imagen.isNull()) {
            // A thin white frame makes the flags look like little cards.
            QRectF marco(x - 1, r.center().y() - imagen.height() / 2.0 - 1, imagen.width() + 2, imagen.height() + 2);
            p->setPen(QPen(QColor(0xe8, 0xc4, 0xd8), 1));
            p->setBrush(Qt::white);
            p->drawRoundedRect(marco, 3, 3);
            p->drawPixmap(QPointF(x, r.center().y() - imagen.height() / 2.0), imagen);
        }
        // Advancing by the list's width even when the pixmap is null keeps the captions of all
        // items aligned.
        x += imagenes->Width() + 10;
    }
    p->setPen(clBtnText());
    p->setFont(fuente);
    const QRect texto(x, r.top(), r.right() - x, r.height());
    // With the detail shown, the caption sits at the bottom of the upper half and the detail at
    // the top of the lower half, in greyer ink.
    if (mostrarDetalle && !detalle.isEmpty()) {
        p->drawText(texto.adjusted(0, 0, 0, -r.height() / 2), Qt::AlignLeft | Qt::AlignBottom, caption);
        QColor gris = clBtnText();
        gris.setAlpha(160);
        p->setPen(gris);
        p->drawText(texto.adjusted(0, r.height() / 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, detalle);
    } else {
        // A caption shown alone is cut with an ellipsis rather than running past the text area.
        p->drawText(texto, Qt::AlignLeft | Qt::AlignVCenter,
                    QFontMetrics(fuente).elidedText(caption, Qt::ElideRight, texto.width()));
    }
}

class DelegadoCombo : public QStyledItemDelegate {
public:
    explicit DelegadoCombo(TscGPComboBox* combo) : QStyledItemDelegate(combo), combo_(combo) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Each row is as wide as the combo and one item height tall.
        return {combo_->width(), combo_->ItemHeight()};
    }

    void paint(QPainter* p, const QStyleOptionViewItem& opcion, const QModelIndex& indice) const override {
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRectF r = QRectF(opcion.rect).adjusted(2, 1, -2, -1);
        // Hovered and selected rows get the same mint highlight.
        if (opcion.state & (QStyle::State_Selected | QStyle::State_MouseOver)) {
            QLinearGradient g(r.topLeft(), r.bottomLeft());
            g.setColorAt(0, QColor(0xe6, 0xfa, 0xf1));
            g.setColorAt(1, QColor(0xc6, 0xef, 0xdc));
            p->setPen(QPen(QColor(0x9f, 0xdc, 0xc0), 1));
            p->setBrush(g);
            p->drawRoundedRect(r, 7, 7);
        }
        PintarElemento(p, opcion.rect, combo_->Images(), indice.data(kImagen).toInt(), indice.data(Qt::DisplayRole).toString(),
                       indice.data(kDetalle).toString(), combo_->ShowItemDetail(), opcion.font);
        p->restore();
    }

private:
    TscGPComboBox* combo_;
};
}  // namespace

TscGPComboBox::TscGPComboBox(QWidget* parent) : QComboBox(parent) {
    setItemDelegate(new DelegadoCombo(this));
    setMaxVisibleItems(10);
    setFocusPolicy(Qt::TabFocus);
    connect(this, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] {
        // SetItemIndex emits OnChange itself, so the change it causes is not reported twice.
        if (!fijando_) emit OnChange();
    });
}

int TscGPComboBox::AddItem(const QString& caption, const QString& detail, int indiceImagen) {
    const QSignalBlocker bloqueo(this);  // adding the first item selects it: no event for that
    addItem(caption);
    // addItem appends, so the new item is the last one.
    const int i = count() - 1;
    setItemData(i, detail, kDetalle);
    setItemData(i, indiceImagen, kImagen);
    return i;
}

void TscGPComboBox::ClearItems() {
    const QSignalBlocker bloqueo(this);
    clear();
}

QString TscGPComboBox::ItemCaption(int indice) const { return itemText(indice); }
QString TscGPComboBox::ItemDetail(int indice) const { return itemData(indice, kDetalle).toString(); }
int TscGPComboBox::ItemImageIndex(int indice) const {
    const QVariant v = itemData(indice, kImagen);
    // An index out of range gives an invalid variant and so -1, the same as an item without a
    // picture.
    return v.isValid() ? v.toInt() : -1;
}

void TscGPComboBox::SetItemIndex(int indice) {
    // The flag is up only while setCurrentIndex runs, so it mutes just the signal that call
    // raises.
    fijando_ = true;
    setCurrentIndex(indice);
    fijando_ = false;
    emit OnChange();  // every time, also when the index stays
}

void TscGPComboBox::SetImages(const TImageList* imagenes) {
    imagenes_ = imagenes;
    if (imagenes_) connect(imagenes_, &TImageList::Cambiada, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
    update();
}

void TscGPComboBox::SetItemHeight(int alto) {
    // Heights below 12 pixels are raised to 12.
    altoElemento_ = qMax(12, alto);
    update();
}

void TscGPComboBox::SetShowItemDetail(bool mostrar) {
    mostrarDetalle_ = mostrar;
    update();
}

void TscGPComboBox::showPopup() {
    // Sent before the list opens, so a handler can still fill or change the items.
    emit OnDropDown();
    abierto_ = true;
    // The list is never narrower than the box.
    view()->setMinimumWidth(width());
    QComboBox::showPopup();
}

void TscGPComboBox::hidePopup() {
    QComboBox::hidePopup();
    abierto_ = false;
}

// 161 pixels wide and one item height tall.
QSize TscGPComboBox::sizeHint() const { return {161, altoElemento_}; }

void TscGPComboBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool encima = underMouse() && isEnabled();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, encima ? QColor(0xff, 0xf4, 0xfa) : QColor(0xff, 0xfd, 0xfe));
    g.setColorAt(1, encima ? QColor(0xfd, 0xdc, 0xec) : QColor(0xfb, 0xe9, 0xf2));
    // The darker border marks focus or an open list.
    p.setPen(QPen(hasFocus() || abierto_ ? QColor(0xd9, 0x7d, 0xae) : QColor(0xe8, 0xb4, 0xd0), 1));
    p.setBrush(g);
    p.drawRoundedRect(r, 10, 10);
    const int anchoFlecha = 22;
    // The right 22 pixels are kept for the arrow bubble.
    const QRect contenido = rect().adjusted(2, 2, -anchoFlecha, -2);
    // Nothing is drawn for an empty box or when there is no selection (index -1).
    if (currentIndex() >= 0) {
        if (!isEnabled()) p.setOpacity(0.5);
        PintarElemento(&p, contenido, imagenes_, ItemImageIndex(currentIndex()), itemText(currentIndex()),
                       ItemDetail(currentIndex()), mostrarDetalle_, font());
        p.setOpacity(1);
    }
    // The arrow in a little mint bubble.
    const QPointF c(width() - anchoFlecha / 2.0 - 3, height() / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xc9, 0xf0, 0xde));
    p.drawEllipse(c, 8, 8);
    QPainterPath flecha;
    flecha.moveTo(c + QPointF(-4, -1.5));
    flecha.lineTo(c + QPointF(4, -1.5));
    flecha.lineTo(c + QPointF(0, 3));
    flecha.closeSubpath();
    p.setBrush(clBtnText());
    p.drawPath(flecha);
}

}  // namespace ui
