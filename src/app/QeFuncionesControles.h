#pragma once
// Routines that put language texts on controls and switch pages with their events.
#include <QString>

class QObject;
class QWidget;

namespace ui {
class TscPageControl;
class TscTabSheet;
}

// Caption from the key, hint from the key + "Hint"; a menu item (QAction) gets both too; a
// styled check box is then widened to its caption + 48 pixels.
void TextoControl(QObject* control, const QString& clave);
// The label's caption from the key, the partner control's hint from the key + "Hint".
void TextoEtiqueta(QWidget* etiqueta, QWidget* control, const QString& clave);
// A styled check box's width := its caption's width in the main window's font + 48.
void AjustarAnchoCasilla(QWidget* control);
// Sets a control's caption (label, button, check box) to a text; line breaks kept.
void PonerCaption(QObject* control, const QString& texto);
// Switches a page control to a page as a tab click would: nothing when it is already active;
// OnChanging (an exception stops the switch and passes on), the switch, OnChange.
void CambiarPagina(ui::TscPageControl* control, ui::TscTabSheet* pagina);
