#pragma once
// One copy of the program per desktop session. A running copy listens on a local socket in the
// user's private folder, named after its application title and the display it shows on; a later
// copy on the same display connects, asks it to come to the front and ends.
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace platform {

// The display this process shows on: $WAYLAND_DISPLAY, else $DISPLAY (empty without either).
QString PantallaActual();

// The socket path for a title and a display inside `carpeta`.
QString RutaCanalInstancia(const QString& carpeta, const QString& titulo, const QString& pantalla);

// Asks the copy listening on `canal` to restore (when `restaurar`) and raise its window.
// True when such a copy answered.
bool ActivarInstanciaExistente(const QString& canal, bool restaurar);

// Listens on `canal` for later copies; `alActivar(restaurar)` runs on the GUI thread for each
// request. The listener lives as long as `padre`.
class EscuchaInstancias : public QObject {
    Q_OBJECT
public:
    EscuchaInstancias(const QString& canal, std::function<void(bool)> alActivar, QObject* padre = nullptr);
    bool Escuchando() const;

private:
    QLocalServer* servidor_;
    std::function<void(bool)> alActivar_;
};

}  // namespace platform
