#pragma once
// The program's skins, kept as Qt style sheets in the resources.
#include <QString>

namespace platform {

// Applies a skin by name ("Candy"); false when there is no such skin, and the default look stays.
bool TrySetStyle(const QString& nombre);

}  // namespace platform
