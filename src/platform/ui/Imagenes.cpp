/*
 * Builds the program's image lists and cursors by rendering SVG files from the resources, which
 * are registered the first time they are needed. A TImageList either holds its own pixmaps, fitted
 * to its size when added, or, with a source list set, takes its count and pictures from that list
 * and scales each one on request. The source's Cambiada signal is relayed so that views repaint.
 * The cursor functions record the chosen TCursor as a widget property, because a bitmap cursor's
 * shape alone does not tell which hand cursor it is.
 */
#include "platform/ui/Imagenes.h"

#include <QApplication>
#include <QFile>
#include <QHash>
#include <QPainter>
#include <QSvgRenderer>
#include <QVariant>
#include <QWidget>

// The resources live in the static core library; registering them by hand keeps the linker
// from dropping them.
static void RegistrarRecursos() {
    // A function-local static is initialised only once, so the Q_INIT_RESOURCE calls run on the
    // first call only.
    static const bool hecho = [] {
        Q_INIT_RESOURCE(imagenes);
        Q_INIT_RESOURCE(estilos);
        return true;
    }();
    (void)hecho;
}

namespace ui {

void IniciarRecursos() { RegistrarRecursos(); }

TImageList::TImageList(QSize tamano, QObject* parent) : QObject(parent), tamano_(tamano) {}

int TImageList::Add(const QPixmap& imagen) {
    QPixmap ajustada = imagen;
    // For example, a 32x16 picture added to a 16x16 list is scaled to 16x8 and drawn at (0, 4) on
    // a transparent 16x16 canvas. A list with an invalid size keeps each picture as given. Null
    // pictures are stored unchanged, so later indexes do not shift.
    if (tamano_.isValid() && !imagen.isNull() && imagen.size() != tamano_) {
        ajustada = QPixmap(tamano_);
        ajustada.fill(Qt::transparent);
        const QPixmap escalada = imagen.scaled(tamano_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter p(&ajustada);
        p.drawPixmap((tamano_.width() - escalada.width()) / 2, (tamano_.height() - escalada.height()) / 2, escalada);
    }
    imagenes_.append(ajustada);
    emit Cambiada();
    return imagenes_.size() - 1;
}

void TImageList::Clear() {
    imagenes_.clear();
    emit Cambiada();
}

// With a source set, the list's own pictures are kept but ignored; clearing the source shows them
// again.
int TImageList::Count() const { return fuente_ ? fuente_->Count() : imagenes_.size(); }

QPixmap TImageList::Pixmap(int indice) const {
    if (fuente_) {
        const QPixmap original = fuente_->Pixmap(indice);
        // Scaled on every call, with nothing cached. With KeepAspectRatio the result can be
        // smaller than the list size in one direction, and it is not padded to full size as Add
        // does.
        if (original.isNull() || !tamano_.isValid()) return original;
        return original.scaled(tamano_, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    if (indice < 0 || indice >= imagenes_.size()) return {};
    return imagenes_.at(indice);
}

QIcon TImageList::Icon(int indice) const {
    const QPixmap p = Pixmap(indice);
    return p.isNull() ? QIcon() : QIcon(p);
}

void TImageList::SetSourceImageList(const TImageList* fuente) {
    // Drops the relay from the previous source first, so only the current source's changes are
    // forwarded.
    disconnect(conexionFuente_);
    fuente_ = fuente;
    // The list keeps only a raw pointer to the source and neither owns it nor tracks its deletion.
    if (fuente_) conexionFuente_ = connect(fuente_, &TImageList::Cambiada, this, &TImageList::Cambiada);
    emit Cambiada();
}

// A missing or invalid resource gives a null pixmap. An invalid size means the SVG's own default
// size.
QPixmap PintarSvg(const QString& recurso, QSize tamano) {
    IniciarRecursos();
    QSvgRenderer svg(recurso);
    if (!svg.isValid()) return {};
    if (!tamano.isValid()) tamano = svg.defaultSize();
    QPixmap imagen(tamano);
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), tamano));
    return imagen;
}

namespace {
// File names are zero-padded two-digit indexes, so index 3 of iconos16 is :/ui/iconos16/03.svg. A
// missing file still adds a null picture, so the indexes stay as documented.
TImageList* Llenar(QObject* parent, QSize tamano, const QString& carpeta, int cuantos) {
    auto* lista = new TImageList(tamano, parent);
    for (int i = 0; i < cuantos; ++i)
        lista->Add(PintarSvg(QStringLiteral(":/ui/%1/%2.svg").arg(carpeta).arg(i, 2, 10, QLatin1Char('0')), tamano));
    return lista;
}
}  // namespace

TImageList* CrearIconos16x16(QObject* parent) { return Llenar(parent, {16, 16}, QStringLiteral("iconos16"), 25); }
TImageList* CrearIconos32x32(QObject* parent) { return Llenar(parent, {32, 32}, QStringLiteral("iconos32"), 7); }
TImageList* CrearIconosMejoraTexto(QObject* parent) {
    return Llenar(parent, {20, 34}, QStringLiteral("mejora"), 2);
}

QPixmap ImagenColeccion(int indice) {
    return PintarSvg(QStringLiteral(":/ui/coleccion/%1.svg").arg(indice, 2, 10, QLatin1Char('0')), {});
}

TImageList* CrearColeccionImagenes(QObject* parent) {
    auto* lista = new TImageList(QSize(), parent);  // each picture at its own size
    for (int i = 0; i < 8; ++i) lista->Add(ImagenColeccion(i));
    return lista;
}

// Each hand cursor is rendered at 32x32 the first time it is asked for and is cached per TCursor
// value. The two numbers are its hotspot within the picture.
QCursor Cursor(TCursor cual) {
    static QHash<int, QCursor> cache;
    auto propio = [&](const char* nombre, int x, int y) {
        const int clave = int(cual);
        if (!cache.contains(clave))
            cache.insert(clave, QCursor(PintarSvg(QStringLiteral(":/ui/cursores/%1.svg").arg(QLatin1String(nombre)), {32, 32}), x, y));
        return cache.value(clave);
    };
    switch (cual) {
    case TCursor::crHandPoint: return propio("HAND", 11, 2);
    case TCursor::crDrag: return propio("HAND_C", 14, 10);
    case TCursor::crMultiDrag: return propio("HAND_O", 14, 10);
    case TCursor::crNoDrop: return propio("HAND_CN", 14, 10);
    case TCursor::crNo: return QCursor(Qt::ForbiddenCursor);
    case TCursor::crHourGlass: return QCursor(Qt::WaitCursor);
    case TCursor::crDefault: break;
    }
    return QCursor(Qt::ArrowCursor);
}

void SetCursor(QWidget* control, TCursor cual) {
    if (!control) return;
    // The property is stored for every value, but CursorDe reads it only while a bitmap cursor is
    // set.
    control->setProperty("CursorPrograma", int(cual));
    if (cual == TCursor::crDefault) control->unsetCursor();
    else control->setCursor(Cursor(cual));
}

TCursor CursorDe(const QWidget* control) {
    if (!control) return TCursor::crDefault;
    // WA_SetCursor is false after unsetCursor or when no cursor was ever set, so both cases give
    // crDefault. Any shape other than bitmap, forbidden or wait also reports crDefault.
    if (!control->testAttribute(Qt::WA_SetCursor)) return TCursor::crDefault;
    const QVariant v = control->property("CursorPrograma");
    switch (control->cursor().shape()) {
    case Qt::BitmapCursor: return v.isValid() ? TCursor(v.toInt()) : TCursor::crDefault;
    case Qt::ForbiddenCursor: return TCursor::crNo;
    case Qt::WaitCursor: return TCursor::crHourGlass;
    default: return TCursor::crDefault;
    }
}

}  // namespace ui
