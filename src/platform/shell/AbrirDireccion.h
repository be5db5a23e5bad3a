#pragma once
// Opens a web address in the user's default browser. The answer is not examined.
#include <QString>
#include <functional>

namespace platform {

void AbrirDireccion(const QString& direccion);

// Tests replace the browser with a recorder; null restores it.
void SustituirAbrirDireccion(std::function<void(const QString&)> sustituto);

}  // namespace platform
