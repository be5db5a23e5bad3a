#pragma once
// The program's one message box and the routines that place windows.
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };

// Buttons of a message box; they always stand in this order: Yes, No, OK, Cancel.
enum TMsgDlgBtn { mbYes = 1, mbNo = 2, mbOK = 4, mbCancel = 8 };

// Modal results.
enum { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// Shows a modal message box: caption NombrePrograma + "  .:.  " + the kind's text, the
// buttons of `botones` in the fixed order captioned by `textos` (one per button, in that
// order), centred over `propietario`. Returns the modal result; closing the box gives 2.
int MensajeDlg(const QString& mensaje, TMsgDlgType tipo, int botones, const QStringList& textos,
               QWidget* propietario);

// Centres a window (not yet shown) over its owner, or over the work area's size counted from
// the screen's origin, then keeps it 8 pixels inside the work area. A window too large for
// that (a small screen, a large scale) is first made smaller, its minimum size with it.
void CentrarVentana(QWidget* ventana, QWidget* propietario);

// The size a window may take on a work area of size `area`: `pedido`, at least `minimo` and at
// most `area`; a minimum larger than the area gives way to the area.
QSize TamanoEnArea(const QSize& pedido, const QSize& minimo, const QSize& area);

// A window of `tamano` (no larger than `area`) centred on the screen `pantalla`, then moved
// wholly inside the work area `area`.
QRect CentradaEnPantalla(const QSize& tamano, const QRect& pantalla, const QRect& area);

// The arithmetic of CentrarVentana on plain rectangles: returns the new left and top.
struct tPosicion {
    int Left;
    int Top;
};
tPosicion CalcularCentrado(int ancho, int alto, bool conPropietario, int propLeft, int propTop, int propAncho,
                           int propAlto, int areaLeft, int areaTop, int areaRight, int areaBottom);

// The program's widget under the mouse cursor, or null.
QWidget* ControlBajoCursor();
