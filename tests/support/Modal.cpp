/*
 * Answers modal boxes by polling every 10 ms for QApplication's active modal widget. When a
 * visible one appears, the poll stops, schedules its own timer for deletion, records the box's
 * title and its "Message" label text, then runs the caller's action. If none appears within the
 * wait, the timer is removed without doing anything. The recorded strings live in function-local
 * statics, so UltimoTextoModal and UltimoTituloModal report the last box answered by any helper
 * call.
 */
#include "support/Modal.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>
#include <memory>

namespace prueba {

namespace {

QString& TextoGuardado() {
    static QString t;
    return t;
}
QString& TituloGuardado() {
    static QString t;
    return t;
}

void Recordar(QWidget* modal) {
    TituloGuardado() = modal->windowTitle();
    // Clearing it keeps a box without a "Message" label from reporting the previous box's text.
    if (auto* etiqueta = modal->findChild<QLabel*>(QStringLiteral("Message"))) TextoGuardado() = etiqueta->text();
    else TextoGuardado().clear();
}

}  // namespace

void AlAparecerModal(std::function<void(QWidget*)> accion, int esperaMs) {
    auto reloj = std::make_shared<QElapsedTimer>();
    reloj->start();
    auto temporizador = new QTimer(qApp);
    temporizador->setInterval(10);
    QObject::connect(temporizador, &QTimer::timeout, temporizador, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            // Stopping before the action keeps a later tick from handling the same box a second
            // time.
            temporizador->stop();
            temporizador->deleteLater();
            Recordar(modal);
            accion(modal);
        } else if (reloj->elapsed() > esperaMs) {
            temporizador->stop();
            temporizador->deleteLater();
        }
    });
    temporizador->start();
}

void PulsarEnModal(const QString& texto, int esperaMs) {
    AlAparecerModal(
        [texto](QWidget* modal) {
            // Only the first button whose text matches is clicked, and if none matches the box is
            // left open.
            for (auto* boton : modal->findChildren<QAbstractButton*>())
                if (boton->text() == texto) {
                    boton->click();
                    return;
                }
        },
        esperaMs);
}

void PulsarResultadoEnModal(int resultado, int esperaMs) {
    AlAparecerModal(
        [resultado](QWidget* modal) {
            for (auto* boton : modal->findChildren<QAbstractButton*>())
                if (boton->property("ModalResult").toInt() == resultado) {
                    boton->click();
                    return;
                }
        },
        esperaMs);
}

QString UltimoTextoModal() {
    return TextoGuardado();
}
QString UltimoTituloModal() {
    return TituloGuardado();
}

}  // namespace prueba
