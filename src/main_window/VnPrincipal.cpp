#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "platform/vcl/Aplicacion.h"

TfVnPrincipal* fVnPrincipal = nullptr;

TfVnPrincipal::TfVnPrincipal(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("TfVnPrincipal"));
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(NombrePrograma);
    resize(925, 566);
    setMinimumSize(640, 600);
}
