/*
 * Passes a web address to the desktop's URL handler, or only to a replacement function when one
 * has been installed.
 */
#include "platform/shell/AbrirDireccion.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {
std::function<void(const QString&)>& Sustituto() {
    static std::function<void(const QString&)> f;
    return f;
}
}  // namespace

void AbrirDireccion(const QString& direccion) {
    // An empty std::function tests false, so a null replacement sends addresses to
    // QDesktopServices again.
    if (Sustituto()) {
        Sustituto()(direccion);
        return;
    }
    QDesktopServices::openUrl(QUrl(direccion));
}

void SustituirAbrirDireccion(std::function<void(const QString&)> sustituto) {
    Sustituto() = std::move(sustituto);
}

}  // namespace platform
