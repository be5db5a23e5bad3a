#pragma once
// One copy of the program per desktop session. A running copy listens on a local socket
// named after its application title; a later copy with the same title connects, asks it to
// come to the front and ends. Only the same user may connect.
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace platform {

// Asks a copy that runs under this title to restore (when `restaurar`) and raise its window.
// True when such a copy answered.
bool ActivarInstanciaExistente(const QString& titulo, bool restaurar);

// Listens for later copies under this title; `alActivar(restaurar)` runs on the GUI thread
// for each request. The listener lives as long as `padre`.
class EscuchaInstancias : public QObject {
    Q_OBJECT
public:
    EscuchaInstancias(const QString& titulo, std::function<void(bool)> alActivar, QObject* padre = nullptr);
    bool Escuchando() const;

private:
    QLocalServer* servidor_;
    std::function<void(bool)> alActivar_;
};

// The socket name used for a title (exposed for tests).
QString NombreCanalInstancia(const QString& titulo);

}  // namespace platform
