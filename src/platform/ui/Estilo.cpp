#include "platform/ui/Estilo.h"

#include <QApplication>
#include <QFile>
#include <QStyleFactory>

namespace platform {

bool TrySetStyle(const QString& nombre) {
    QFile hoja(QStringLiteral(":/estilos/%1.qss").arg(nombre));
    if (!hoja.open(QIODevice::ReadOnly)) return false;
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
    qApp->setStyleSheet(QString::fromUtf8(hoja.readAll()));
    return true;
}

}  // namespace platform
