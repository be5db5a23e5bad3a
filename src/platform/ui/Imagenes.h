#pragma once
// Image lists and the program's own pictures and cursors, drawn by the project and kept in
// the resources. The lists keep the indexes the window's controls use.
#include <QCursor>
#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QVector>

namespace ui {

// A list of pictures of one size (TImageList). With a source list set it is a scaled view of
// that list (TscGPVirtualImageList): it shows the source's pictures scaled to its own size.
class TImageList : public QObject {
    Q_OBJECT
public:
    explicit TImageList(QSize tamano, QObject* parent = nullptr);

    QSize Tamano() const { return tamano_; }
    int Width() const { return tamano_.width(); }
    int Height() const { return tamano_.height(); }

    // Appends a picture (scaled to the list's size when it differs, keeping its aspect ratio,
    // centred); returns its index.
    int Add(const QPixmap& imagen);
    void Clear();
    int Count() const;

    // Picture i at the list's size; a null pixmap for an index out of range.
    QPixmap Pixmap(int indice) const;
    QIcon Icon(int indice) const;

    // Scaled view of another list (null: the list's own pictures again).
    void SetSourceImageList(const TImageList* fuente);
    const TImageList* SourceImageList() const { return fuente_; }

signals:
    void Cambiada();  // a picture was added or the list was cleared

private:
    QSize tamano_;
    QVector<QPixmap> imagenes_;
    const TImageList* fuente_ = nullptr;
    QMetaObject::Connection conexionFuente_;
};

// Registers the skin's resources (pictures, cursors, style sheets); safe to call many times.
void IniciarRecursos();

// Renders an SVG of the resources at a size (device pixels = logical pixels).
QPixmap PintarSvg(const QString& recurso, QSize tamano);

// The program's image lists, filled from the resources. Each call makes a new list owned by
// parent. Indexes as the main window uses them:
// olIconos16x16 (16 x 16): 0 program icon, 1 options, 2 rating, 3 about, 4 minimise, 5 maximise,
//   6 restore, 7 close, 8 undo, 9 cut, 10 copy, 11 paste, 12 delete, 13 select all, 14 select
//   from the start, 15 select to the end, 16 accept, 17 hide, 18 markup help, 19 voice,
//   20 previous sentence, 21 next sentence, 22 new list entry, 23 options tab, 24 lists tab.
TImageList* CrearIconos16x16(QObject* parent);
// ilIconos32x32 (32 x 32): 0 voice, 1 speak, 2 stop, 3 pause, 4 export, 5 new, 6 import.
TImageList* CrearIconos32x32(QObject* parent);
// ilIconosMejoraTexto (20 x 34): 0 ignore letter case, 1 match letter case.
TImageList* CrearIconosMejoraTexto(QObject* parent);
// scgpicImagenes (48 x 48 and smaller pictures, each at its own size): 0 logo, 1 group-box
// background, 2 check box set, 3 check box clear, 4 filled star, 5 empty star, 6 web-link icon,
// 7 donation-link icon.
TImageList* CrearColeccionImagenes(QObject* parent);
// Picture i of the image collection at its natural size.
QPixmap ImagenColeccion(int indice);
// ilIdiomas is an empty TImageList(QSize(64, 45)) filled with the flags at run time.

// Cursors. The program's hand cursors replace the standard ones.
enum class TCursor { crDefault, crHandPoint, crDrag, crMultiDrag, crNoDrop, crNo, crHourGlass };
QCursor Cursor(TCursor cual);
// Sets a control's cursor and remembers which one it is (Cursor of a control).
void SetCursor(QWidget* control, TCursor cual);
TCursor CursorDe(const QWidget* control);

}  // namespace ui
