#pragma once
// Answering modal boxes in GUI tests: arm an answer before the code under test opens a box.
#include <QString>
#include <functional>

class QWidget;

namespace prueba {

// When the next modal widget appears (within `esperaMs`), calls `accion` on it.
void AlAparecerModal(std::function<void(QWidget*)> accion, int esperaMs = 5000);

// When the next modal box appears, clicks its button whose text is `texto`.
void PulsarEnModal(const QString& texto, int esperaMs = 5000);

// When the next modal box appears, clicks the button that gives modal result `resultado`
// (MensajeDlg's buttons carry it).
void PulsarResultadoEnModal(int resultado, int esperaMs = 5000);

// The text of the last modal box answered through these helpers, and its caption.
QString UltimoTextoModal();
QString UltimoTituloModal();

}  // namespace prueba
