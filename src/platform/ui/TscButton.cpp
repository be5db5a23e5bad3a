/*
 * Tool button that picks its own arrangement of picture and caption and keeps it in step with its
 * settings and its size. Every setter that affects the look stores its value and calls Actualizar.
 * Actualizar fetches the pixmap from the image list, chooses the Qt tool-button style, shrinks the
 * font if needed and mirrors the arrangement into the "disposicion" property for style sheets.
 * Until SetLayout is called the arrangement follows the height, so showEvent and resizeEvent
 * re-run Actualizar. When picture and caption sit side by side, paintEvent centres the two
 * together.
 */
#include "platform/ui/TscButton.h"

#include <QApplication>
#include <QFontMetrics>

#include "platform/ui/Accesibilidad.h"
#include "platform/ui/Imagenes.h"

#include <QEvent>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace ui {

TscButton::TscButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Starts with the value Actualizar writes for the side-by-side case, so the first update only
    // repolishes when the arrangement differs.
    setProperty("disposicion", QStringLiteral("izquierda"));
}

void TscButton::SetCaption(const QString& texto) {
    setText(texto);
    ActualizarNombreAccesible(this);
    // Actualizar runs because an empty caption turns a button with a picture into a picture-only
    // one.
    Actualizar();
}

void TscButton::SetImages(const TImageList* imagenes) {
    imagenes_ = imagenes;
    Actualizar();
}

void TscButton::SetImageIndex(int indice) {
    indiceImagen_ = indice;
    Actualizar();
}

void TscButton::SetLayout(Disposicion disposicion) {
    disposicion_ = disposicion;
    // Once set, the height no longer picks the arrangement, and resizeEvent stops calling
    // Actualizar.
    disposicionFijada_ = true;
    ActualizarNombreAccesible(this);   // a picture-only button is named by its hint
    Actualizar();
}

void TscButton::SetSpacing(int pixeles) {
    // setStyleSheet replaces the button's whole own style sheet with this one rule.
    setStyleSheet(QStringLiteral("QToolButton { spacing: %1px; }").arg(pixeles));
}

void TscButton::SetTransparent(bool transparente) {
    transparente_ = transparente;
    setProperty("transparente", transparente);
    setAutoRaise(transparente);
    // Repolishing makes style-sheet rules that match the "transparente" property take effect at
    // once.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void TscButton::SetToggle(bool alternar) { setCheckable(alternar); }

void TscButton::SetDown(bool abajo) {
    // A toggle button keeps the state as Checked; a plain button only shows the pressed face.
    if (isCheckable()) setChecked(abajo);
    else setDown(abajo);
}

void TscButton::SetCancel(bool cancelar) {
    // Dropping the previous shortcut first means repeated calls never leave two Escape bindings.
    delete atajoCancelar_;
    atajoCancelar_ = nullptr;
    if (!cancelar) return;
    auto* atajo = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    atajo->setContext(Qt::WindowShortcut);
    connect(atajo, &QShortcut::activated, this, [this] {
        // A hidden or disabled button ignores Escape.
        if (isVisible() && isEnabled()) click();
    });
    atajoCancelar_ = atajo;
}

void TscButton::paintEvent(QPaintEvent* evento) {
    // Other tool-button styles, or a button with no picture, are drawn by the style as usual.
    if (toolButtonStyle() != Qt::ToolButtonTextBesideIcon || icon().isNull()) return QToolButton::paintEvent(evento);
    // The style puts the picture at the left edge and the caption after it; here the face is
    // drawn bare and the two go in the middle as one group.
    QStylePainter p(this);
    QStyleOptionToolButton opcion;
    initStyleOption(&opcion);
    QStyleOptionToolButton cara = opcion;
    cara.text.clear();
    cara.icon = QIcon();
    p.drawComplexControl(QStyle::CC_ToolButton, cara);
    // 4 pixels are kept free on each side before centring.
    opcion.rect = RectGrupo(rect().adjusted(4, 0, -4, 0));
    p.drawControl(QStyle::CE_ToolButtonLabel, opcion);
}

QRect TscButton::RectGrupo(const QRect& cara) const {
    // The style's own measure: the picture, 4 pixels, the caption.
    const int ancho = qMin(cara.width(), iconSize().width() + 4 + fontMetrics().horizontalAdvance(text()) + 1);
    // Example: a face 120 wide starting at x 4, a 16-pixel picture and a 50-pixel caption give a
    // width of 16 + 4 + 50 + 1 = 71 and a left edge of 4 + (120 - 71) / 2 = 28.
    return QRect(cara.left() + (cara.width() - ancho) / 2, cara.top(), ancho, cara.height());
}

void TscButton::changeEvent(QEvent* evento) {
    QToolButton::changeEvent(evento);
}

void TscButton::showEvent(QShowEvent* evento) {
    // Runs before the base show so the first painted frame already has the arrangement for the
    // final size.
    Actualizar();
    QToolButton::showEvent(evento);
}

void TscButton::resizeEvent(QResizeEvent* evento) {
    QToolButton::resizeEvent(evento);
    if (!disposicionFijada_) Actualizar();
}

void TscButton::Actualizar() {
    Disposicion d = disposicion_;
    // Example: a 64-pixel-high button gets the picture on top, a 25-pixel-high one the picture at
    // the left.
    if (!disposicionFijada_) d = height() > 60 ? Disposicion::ImagenArriba : Disposicion::ImagenIzquierda;
    const QPixmap imagen = imagenes_ ? imagenes_->Pixmap(indiceImagen_) : QPixmap();
    setIcon(imagen.isNull() ? QIcon() : QIcon(imagen));
    // Using the pixmap's own size keeps the picture from being scaled to the default icon size.
    if (!imagen.isNull()) setIconSize(imagen.size());
    Qt::ToolButtonStyle estilo = Qt::ToolButtonTextBesideIcon;
    const char* nombre = "izquierda";
    // With no picture the caption alone is shown whatever the layout; an empty caption with a
    // picture shows the picture alone.
    if (imagen.isNull()) {
        estilo = Qt::ToolButtonTextOnly;
    } else if (text().isEmpty() || d == Disposicion::SoloImagen) {
        estilo = Qt::ToolButtonIconOnly;
        nombre = "solo";
    } else if (d == Disposicion::ImagenArriba) {
        estilo = Qt::ToolButtonTextUnderIcon;
        nombre = "arriba";
    }
    if (toolButtonStyle() != estilo) setToolButtonStyle(estilo);
    AjustarLetra(estilo);
    // Repolishing only on a change avoids restyling on every resize.
    if (property("disposicion").toString() != QLatin1String(nombre)) {
        setProperty("disposicion", QLatin1String(nombre));
        style()->unpolish(this);
        style()->polish(this);
    }
    update();
}

void TscButton::AjustarLetra(Qt::ToolButtonStyle estilo) {
    // Starting from the application font on each call lets the letter grow back when the button
    // widens.
    QFont letra = QApplication::font(this);
    // Only pixel-sized fonts are shrunk; a point-sized font reports a pixel size of -1 and is left
    // as it is.
    if (estilo == Qt::ToolButtonTextBesideIcon && letra.pixelSize() > 0) {
        // Border, padding and the gap between picture and caption.
        const int disponible = width() - iconSize().width() - 16;
        while (letra.pixelSize() > 8 && QFontMetrics(letra).horizontalAdvance(text()) > disponible)
            letra.setPixelSize(letra.pixelSize() - 1);
    }
    // Setting the font only when it differs avoids needless font-change events and relayouts.
    if (font() != letra) setFont(letra);
}

}  // namespace ui
