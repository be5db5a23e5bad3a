/*
 * Reads each of the skin's system colours from the current application palette on every call, so
 * the result follows whatever palette is installed at that moment.
 */
#include "platform/ui/Colores.h"

#include <QApplication>
#include <QPalette>

namespace ui {

QColor clHighlight() { return QApplication::palette().color(QPalette::Highlight); }
QColor clBtnText() { return QApplication::palette().color(QPalette::ButtonText); }
QColor clBtnShadow() { return QApplication::palette().color(QPalette::Mid); }
QColor clHotLight() { return QApplication::palette().color(QPalette::Link); }
QColor clWindow() { return QApplication::palette().color(QPalette::Base); }

}  // namespace ui
