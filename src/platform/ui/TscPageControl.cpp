/*
 * A tabbed container. Each TscTabSheet registers with its parent control when constructed, and the
 * control keeps them in order. Only the active page is shown and placed in PageRect, and the
 * control draws the tab strip itself. TabRect lays out the visible tabs left to right and serves
 * both painting and click hit-testing. All switches go through Cambiar. Tab clicks go through
 * SeleccionarPagina, which asks OnChanging first and calls OnChange after. SetActivePage and
 * SetActivePageIndex call neither.
 */
#include "platform/ui/TscPageControl.h"

#include "platform/ui/Accesibilidad.h"
#include "platform/ui/Colores.h"
#include "platform/ui/Imagenes.h"
#include "platform/vcl/Aplicacion.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <exception>

namespace ui {

// ---- TscTabSheet

TscTabSheet::TscTabSheet(TscPageControl* pageControl) : QWidget(pageControl), control_(pageControl) {
    // Pages start hidden; Cambiar shows the active one.
    setAttribute(Qt::WA_StyledBackground);
    hide();
    // Without a control, PageIndex is -1 and the setters only store their values.
    if (control_) control_->AgregarPagina(this);
}

void TscTabSheet::SetCaption(const QString& caption) {
    caption_ = caption;
    ActualizarNombreAccesible(this);
    if (control_) control_->update();
}

void TscTabSheet::SetImageIndex(int indice) {
    indiceImagen_ = indice;
    if (control_) control_->update();
}

void TscTabSheet::SetTabVisible(bool visible) {
    pestanaVisible_ = visible;
    if (control_) control_->update();
}

int TscTabSheet::PageIndex() const { return control_ ? control_->IndexOf(this) : -1; }

// ---- TscPageControl

TscPageControl::TscPageControl(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_StyledBackground);
    InstalarAccesibilidad();
}

TscPageControl::~TscPageControl() {
    // The pages are deleted by QWidget after this body: they must not call back.
    for (TscTabSheet* pagina : paginas_) {
        // Removes the destroyed connection, so QuitarPagina cannot run on a half-destroyed
        // control. Nulling control_ keeps the page setters from calling back.
        disconnect(pagina, nullptr, this, nullptr);
        pagina->control_ = nullptr;
    }
}

TscTabSheet* TscPageControl::Pages(int indice) const {
    // Out-of-range indices, including the -1 for no active page, give nullptr.
    return indice >= 0 && indice < paginas_.size() ? paginas_.at(indice) : nullptr;
}

void TscPageControl::AgregarPagina(TscTabSheet* pagina) {
    paginas_.append(pagina);
    connect(pagina, &QObject::destroyed, this, [this, pagina] { QuitarPagina(pagina); });
    // The first page added becomes active; later pages stay hidden until chosen.
    if (activa_ < 0) Cambiar(0);
    ColocarPaginas();
    update();
}

void TscPageControl::QuitarPagina(TscTabSheet* pagina) {
    const int i = paginas_.indexOf(pagina);
    if (i < 0) return;
    paginas_.removeAt(i);
    if (activa_ == i) {
        // Cleared first so that Cambiar does not treat the page now at the old index as the
        // previous page and hide it. With pages A, B, C and C active, removing C activates B at
        // index 1.
        activa_ = -1;
        if (!paginas_.isEmpty()) Cambiar(qMin(i, int(paginas_.size()) - 1));
    } else if (activa_ > i) {
        // Pages after the removed one shift left by one.
        --activa_;
    }
    update();
}

void TscPageControl::Cambiar(int indice) {
    // -1 is accepted: it hides the current page and leaves none active.
    if (indice < -1 || indice >= paginas_.size()) return;
    TscTabSheet* anterior = Pages(activa_);
    activa_ = indice;
    TscTabSheet* nueva = Pages(activa_);
    if (nueva) {
        nueva->setGeometry(PageRect());
        nueva->show();
    }
    if (anterior && anterior != nueva) anterior->hide();
    update();
    // Accessibility is told about both the old tab and the new tab.
    if (anterior) AvisarEstadoHijo(this, IndexOf(anterior));
    AvisarEstadoHijo(this, activa_);
    emit PaginaCambiada(activa_);
}

void TscPageControl::SetActivePageIndex(int indice) {
    if (indice == activa_) return;
    Cambiar(indice);
}

void TscPageControl::SetActivePage(TscTabSheet* pagina) {
    const int i = paginas_.indexOf(pagina);
    if (i >= 0) SetActivePageIndex(i);
}

void TscPageControl::SeleccionarPagina(int indice) {
    if (indice == activa_ || indice < 0 || indice >= paginas_.size()) return;
    bool permitir = true;
    // OnChanging can veto the switch by setting permitir to false.
    if (OnChanging) OnChanging(this, permitir);
    if (!permitir) return;
    Cambiar(indice);
    if (OnChange) OnChange(this);
}

void TscPageControl::SetHideTabs(bool ocultar) {
    ocultarPestanas_ = ocultar;
    ColocarPaginas();
    update();
}

void TscPageControl::SetTabHeight(int alto) {
    // The minimum of 12 keeps tab heights (altoPestanas_ - 3) positive.
    altoPestanas_ = qMax(12, alto);
    ColocarPaginas();
    update();
}

void TscPageControl::SetTabStyle(EstiloPestanas estilo) {
    estilo_ = estilo;
    update();
}

void TscPageControl::SetImages(const TImageList* imagenes) {
    imagenes_ = imagenes;
    // UniqueConnection prevents a duplicate connection when the same list is set again.
    if (imagenes_) connect(imagenes_, &TImageList::Cambiada, this, qOverload<>(&QWidget::update), Qt::UniqueConnection);
    update();
}

void TscPageControl::SetBorder(bool borde) {
    borde_ = borde;
    ColocarPaginas();
    update();
}

void TscPageControl::SetPageMargins(const QMargins& margenes) {
    margenes_ = margenes;
    ColocarPaginas();
}

QRect TscPageControl::PageRect() const {
    QRect r = rect();
    if (!ocultarPestanas_) r.setTop(altoPestanas_);
    // Margins apply only with a border. At 300x200, tab height 24 and margins 4, the page is
    // 292x168 at (4,28).
    if (borde_) r = r.marginsRemoved(margenes_);
    return r;
}

QRect TscPageControl::TabRect(int indice) const {
    // Hidden tabs give an empty rect, which the paint and click loops skip.
    if (ocultarPestanas_ || indice < 0 || indice >= paginas_.size() || !paginas_[indice]->TabVisible()) return {};
    QFont negrita = font();
    negrita.setBold(true);
    // Widths are measured in bold, the font of the active caption, so a tab keeps its width when
    // activated.
    const QFontMetrics fm(negrita);
    int x = estilo_ == EstiloPestanas::Pestanas ? 6 : 2;
    for (int i = 0; i < paginas_.size(); ++i) {
        const TscTabSheet* pagina = paginas_[i];
        if (!pagina->TabVisible()) continue;
        const QPixmap imagen = imagenes_ ? imagenes_->Pixmap(pagina->ImageIndex()) : QPixmap();
        // Each tab is its caption width plus 24, plus the image width and 6. In Pestanas style, a
        // 40 px caption at x 6 is 64 wide, and the next tab starts at 72.
        int ancho = fm.horizontalAdvance(pagina->Caption()) + 24;
        if (!imagen.isNull()) ancho += imagen.width() + 6;
        const QRect r = estilo_ == EstiloPestanas::Pestanas ? QRect(x, 2, ancho, altoPestanas_ - 2)
                                                            : QRect(x, 1, ancho, altoPestanas_ - 3);
        if (i == indice) return r;
        x += ancho + (estilo_ == EstiloPestanas::Pestanas ? 2 : 4);
    }
    return {};
}

void TscPageControl::ColocarPaginas() {
    // Only the active page is placed here; other pages get their geometry in Cambiar when shown.
    if (TscTabSheet* pagina = ActivePage()) pagina->setGeometry(PageRect());
}

void TscPageControl::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    ColocarPaginas();
}

void TscPageControl::mousePressEvent(QMouseEvent* evento) {
    // Other buttons, and any click while the tabs are hidden, go to QWidget.
    if (evento->button() != Qt::LeftButton || ocultarPestanas_) return QWidget::mousePressEvent(evento);
    for (int i = 0; i < paginas_.size(); ++i) {
        if (!TabRect(i).contains(evento->position().toPoint())) continue;
        // A tab click: the handlers' exceptions end here and go to the application's handler,
        // so none crosses the event loop.
        try {
            SeleccionarPagina(i);
        } catch (...) {
            // With no application instance, the exception is dropped.
            if (auto* app = vcl::TAplicacion::Instancia()) app->ManejarExcepcion(std::current_exception());
        }
        return;
    }
    QWidget::mousePressEvent(evento);
}

void TscPageControl::mouseMoveEvent(QMouseEvent* evento) {
    int encima = -1;
    for (int i = 0; i < paginas_.size(); ++i)
        if (TabRect(i).contains(evento->position().toPoint())) encima = i;
    if (encima != encima_) {
        encima_ = encima;
        update();
    }
    QWidget::mouseMoveEvent(evento);
}

void TscPageControl::leaveEvent(QEvent* evento) {
    encima_ = -1;
    update();
    QWidget::leaveEvent(evento);
}

void TscPageControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor borde(0xe8, 0xb4, 0xd0);
    const QColor fondoPagina(0xff, 0xfb, 0xfd);
    // Adding the margins back yields the whole bordered area around the page.
    const QRect paginas = PageRect().marginsAdded(borde_ ? margenes_ : QMargins());
    if (borde_) {
        p.setPen(QPen(borde, 1));
        p.setBrush(fondoPagina);
        p.drawRoundedRect(QRectF(paginas).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
    if (ocultarPestanas_) return;
    for (int i = 0; i < paginas_.size(); ++i) {
        const QRect r = TabRect(i);
        if (r.isEmpty()) continue;
        const bool activa = i == activa_;
        const bool encima = i == encima_;
        const int bajada = estilo_ == EstiloPestanas::Pestanas && !activa ? 2 : 0;  // an inactive tab sits lower
        QPainterPath forma;
        QLinearGradient degradado(r.topLeft(), r.bottomLeft());
        if (estilo_ == EstiloPestanas::Pestanas) {
            // The active tab extends past its rect over the frame's top line and is not stroked
            // along its bottom, so it merges with the page.
            const QRectF rf = QRectF(r).adjusted(0.5, bajada + 0.5, -0.5, activa ? 1 : 0);
            forma.moveTo(rf.bottomLeft());
            forma.lineTo(rf.left(), rf.top() + 8);
            forma.quadTo(rf.topLeft(), QPointF(rf.left() + 8, rf.top()));
            forma.lineTo(rf.right() - 8, rf.top());
            forma.quadTo(rf.topRight(), QPointF(rf.right(), rf.top() + 8));
            forma.lineTo(rf.bottomRight());
            if (activa) {
                degradado.setColorAt(0, QColor(0xff, 0xe3, 0xf0));
                degradado.setColorAt(1, fondoPagina);
            } else {
                degradado.setColorAt(0, encima ? QColor(0xe6, 0xfa, 0xf1) : QColor(0xf7, 0xee, 0xf3));
                degradado.setColorAt(1, encima ? QColor(0xc9, 0xf0, 0xde) : QColor(0xee, 0xdc, 0xe6));
            }
            p.setPen(QPen(borde, 1));
        } else {
            forma.addRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 9, 9);
            if (activa) {
                degradado.setColorAt(0, QColor(0xff, 0xd3, 0xe8));
                degradado.setColorAt(1, QColor(0xf7, 0xae, 0xd1));
            } else {
                degradado.setColorAt(0, encima ? QColor(0xe6, 0xfa, 0xf1) : QColor(0xff, 0xfa, 0xfc));
                degradado.setColorAt(1, encima ? QColor(0xc9, 0xf0, 0xde) : QColor(0xf6, 0xe9, 0xf0));
            }
            p.setPen(QPen(activa ? QColor(0xd9, 0x7d, 0xae) : borde, 1));
        }
        p.setBrush(degradado);
        p.drawPath(forma);
        const TscTabSheet* pagina = paginas_[i];
        const QPixmap imagen = imagenes_ ? imagenes_->Pixmap(pagina->ImageIndex()) : QPixmap();
        int x = r.left() + 12;
        if (!imagen.isNull()) {
            // Within the tab's outline, shrunk if the face is lower than the picture.
            const QRect cara(x, r.top() + bajada + 2, imagen.width(), r.height() - bajada - 2);
            // The picture keeps its aspect ratio, is only ever shrunk, and is centred in the face.
            // The caption still advances by the full picture width.
            const QSize tamano = imagen.size().scaled(imagen.size().boundedTo(cara.size()), Qt::KeepAspectRatio);
            const QRect destino(QPoint(cara.left() + (cara.width() - tamano.width()) / 2,
                                       cara.top() + (cara.height() - tamano.height()) / 2),
                                tamano);
            p.save();
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(destino, imagen);
            p.restore();
            x += imagen.width() + 6;
        }
        QFont letra = font();
        letra.setBold(activa);
        p.setFont(letra);
        p.setPen(isEnabled() ? clBtnText() : clBtnShadow());
        // The caption runs from after the picture to the tab's right edge, in the lowered face for
        // inactive tabs.
        p.drawText(QRect(x, r.top() + bajada, r.right() - x, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
                   pagina->Caption());
    }
}

}  // namespace ui
