#include "platform/shell/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace platform {

namespace {
constexpr int EsperaMs = 2000;
}

QString PantallaActual() {
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    return wayland.isEmpty() ? qEnvironmentVariable("DISPLAY") : wayland;
}

QString RutaCanalInstancia(const QString& carpeta, const QString& titulo, const QString& pantalla) {
    // A display name may itself be a path; the hash keeps the socket name short and plain.
    const QByteArray huella = QCryptographicHash::hash(titulo.toUtf8() + '\n' + pantalla.toUtf8(), QCryptographicHash::Sha1)
                                  .toHex()
                                  .left(16);
    return QDir(carpeta).filePath(QStringLiteral("parlomir-") + QString::fromLatin1(huella));
}

bool ActivarInstanciaExistente(const QString& canal, bool restaurar) {
    QLocalSocket socket;
    socket.connectToServer(canal);
    if (!socket.waitForConnected(EsperaMs)) return false;
    socket.write(restaurar ? "restore\n" : "raise\n");
    socket.flush();
    socket.waitForBytesWritten(EsperaMs);
    // Wait for the running copy to confirm, so that it is raised before this copy ends.
    socket.waitForReadyRead(EsperaMs);
    socket.disconnectFromServer();
    return true;
}

EscuchaInstancias::EscuchaInstancias(const QString& canal, std::function<void(bool)> alActivar, QObject* padre)
    : QObject(padre), servidor_(new QLocalServer(this)), alActivar_(std::move(alActivar)) {
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!servidor_->listen(canal)) {
        // A socket left behind by a copy that did not end cleanly: nobody answered on it.
        QLocalServer::removeServer(canal);
        servidor_->listen(canal);
    }
    connect(servidor_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* cliente = servidor_->nextPendingConnection()) {
            connect(cliente, &QLocalSocket::disconnected, cliente, &QObject::deleteLater);
            connect(cliente, &QLocalSocket::readyRead, this, [this, cliente] {
                if (!cliente->canReadLine()) return;
                const QByteArray orden = cliente->readLine().trimmed();
                if (orden == "restore" || orden == "raise") {
                    if (alActivar_) alActivar_(orden == "restore");
                    cliente->write("ok\n");
                    cliente->flush();
                }
            });
        }
    });
}

bool EscuchaInstancias::Escuchando() const {
    return servidor_->isListening();
}

}  // namespace platform
