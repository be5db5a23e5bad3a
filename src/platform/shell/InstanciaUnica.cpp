#include "platform/shell/InstanciaUnica.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace platform {

namespace {
constexpr int EsperaMs = 2000;
}

QString NombreCanalInstancia(const QString& titulo) {
    const QByteArray huella = QCryptographicHash::hash(titulo.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("parlomir-%1-%2").arg(getuid()).arg(QString::fromLatin1(huella));
}

bool ActivarInstanciaExistente(const QString& titulo, bool restaurar) {
    QLocalSocket socket;
    socket.connectToServer(NombreCanalInstancia(titulo));
    if (!socket.waitForConnected(EsperaMs)) return false;
    socket.write(restaurar ? "restore\n" : "raise\n");
    socket.flush();
    socket.waitForBytesWritten(EsperaMs);
    // Wait for the running copy to confirm, so that it is raised before this copy ends.
    socket.waitForReadyRead(EsperaMs);
    socket.disconnectFromServer();
    return true;
}

EscuchaInstancias::EscuchaInstancias(const QString& titulo, std::function<void(bool)> alActivar, QObject* padre)
    : QObject(padre), servidor_(new QLocalServer(this)), alActivar_(std::move(alActivar)) {
    servidor_->setSocketOptions(QLocalServer::UserAccessOption);
    const QString nombre = NombreCanalInstancia(titulo);
    if (!servidor_->listen(nombre)) {
        // A socket left behind by a copy that did not end cleanly: nobody answered on it.
        QLocalServer::removeServer(nombre);
        servidor_->listen(nombre);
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
