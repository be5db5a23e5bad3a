#include "app/QeMutex.h"

#include "platform/shell/InstanciaUnica.h"
#include "platform/vcl/Aplicacion.h"

#include <QApplication>
#include <QWidget>
#include <cstdlib>

namespace {

// Brings this copy's window to the front when a later copy asks for it.
void TraerAlFrente(bool restaurar) {
    QWidget* ventana = QApplication::activeModalWidget();
    if (!ventana) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName() == QStringLiteral("TfVnPrincipal")) ventana = w;
    }
    if (!ventana) return;
    if (restaurar && ventana->isMinimized()) ventana->showNormal();
    ventana->raise();
    ventana->activateWindow();
}

}  // namespace

void ComprobarInstancia(bool Restaurar) {
    auto* app = vcl::TAplicacion::Instancia();
    const QString titulo = app->Title();
    // Our own title is marked while searching, so that the search never finds this copy.
    app->SetTitle(QStringLiteral("696969 ") + titulo + QStringLiteral(" 696969"));
    const bool encontrada = platform::ActivarInstanciaExistente(titulo, Restaurar);
    app->SetTitle(titulo);
    if (encontrada) std::exit(0);
    // From here on this copy answers to its title.
    new platform::EscuchaInstancias(titulo, TraerAlFrente, app);
}
