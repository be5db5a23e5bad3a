/*
 * Tag lives in a dynamic "Tag" property; a null or untagged object reads as 0.
 */
#include "platform/vcl/Componentes.h"

#include <QCoreApplication>
#include <QVariant>

namespace vcl {

int Tag(const QObject* obj) {
    return obj ? obj->property("Tag").toInt() : 0;
}

void SetTag(QObject* obj, int valor) {
    if (obj) obj->setProperty("Tag", valor);
}

void ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace vcl
