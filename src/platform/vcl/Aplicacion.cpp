/*
 * notify wraps every event delivery and passes whatever escapes to ManejarExcepcion, which turns
 * it into a message for the installed handler, or prints it and exits.
 */
#include "platform/vcl/Aplicacion.h"

#include "platform/vcl/Excepciones.h"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>

namespace vcl {

TAplicacion::TAplicacion(int& argc, char** argv) : QApplication(argc, argv) {}

TAplicacion* TAplicacion::Instancia() {
    return qobject_cast<TAplicacion*>(QCoreApplication::instance());
}

bool TAplicacion::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (...) {
        ManejarExcepcion(std::current_exception());
        // A delivery that threw counts as not handled.
        return false;
    }
}

void TAplicacion::ManejarExcepcion(std::exception_ptr excepcion) {
    QString mensaje;
    try {
        // Rethrowing lets the catch clauses sort it; EAbort must come before Exception because it
        // derives from it.
        std::rethrow_exception(excepcion);
    } catch (const EAbort&) {
        return;
    } catch (const Exception& e) {
        mensaje = e.Message();
    } catch (const std::exception& e) {
        mensaje = QString::fromLocal8Bit(e.what());
    } catch (...) {
        mensaje = QStringLiteral("Unknown error");
    }
    if (manejador_) {
        manejador_(mensaje);
        return;
    }
    std::fprintf(stderr, "%s\n", mensaje.toLocal8Bit().constData());
    std::exit(1);
}

}  // namespace vcl
