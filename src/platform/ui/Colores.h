#pragma once
// Colours as the program names them: Windows colour values (blue in the high byte) and the
// system colours of the skin.
#include <QColor>
#include <QtGlobal>

namespace ui {

// A Windows colour value (0x00BBGGRR) as a QColor, e.g. ColorWindows(0xF7BC91) = rgb(145, 188, 247).
inline QColor ColorWindows(quint32 valor, int alfa = 255) {
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF), alfa);
}

// The skin's system colours (taken from the application palette, which the Candy skin sets).
QColor clHighlight();   // selection and highlight
QColor clBtnText();     // text on buttons
QColor clBtnShadow();   // shaded parts of buttons; disabled thumbs
QColor clHotLight();    // captions of group boxes
QColor clWindow();      // background of edit fields

inline const QColor clLime{0, 255, 0};
inline const QColor clRed{255, 0, 0};
inline const QColor clYellow{255, 255, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clBlue{0, 0, 255};

}  // namespace ui
