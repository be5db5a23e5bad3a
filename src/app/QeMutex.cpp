#include "app/QeMutex.h"

#include "platform/shell/CarpetaPrivada.h"
#include "platform/shell/InstanciaUnica.h"
#include "platform/vcl/Aplicacion.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>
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
    // The copies of one desktop session meet in the user's private folder, on a channel named
    // after the title and the display. Without a folder we can trust the program runs
    // unguarded rather than let anybody else keep it from starting.
    QString motivo;
    const QString carpeta = platform::CarpetaPrivadaUsuario(&motivo);
    if (carpeta.isEmpty()) {
        std::fprintf(stderr, "Parlomir: no private folder for the single-copy check (%s); it is skipped.\n",
                     motivo.toLocal8Bit().constData());
        return;
    }
    const QString canal = platform::RutaCanalInstancia(carpeta, titulo, platform::PantallaActual());
    // Our own title is marked while searching, so that the search never finds this copy.
    app->SetTitle(QStringLiteral("696969 ") + titulo + QStringLiteral(" 696969"));
    const bool encontrada = platform::ActivarInstanciaExistente(canal, Restaurar);
    app->SetTitle(titulo);
    if (encontrada) std::exit(0);
    // From here on this copy answers to its title on this display.
    auto* escucha = new platform::EscuchaInstancias(canal, TraerAlFrente, app);
    if (!escucha->Escuchando())
        std::fprintf(stderr, "Parlomir: cannot listen for later copies in %s.\n", carpeta.toLocal8Bit().constData());
}
