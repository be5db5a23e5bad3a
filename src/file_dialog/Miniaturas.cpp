#include "file_dialog/Miniaturas.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImageReader>
#include <QPointer>
#include <QRunnable>

namespace explorador {

TMiniaturas::TMiniaturas(QObject* padre) : QObject(padre) {
    hilos_.setMaxThreadCount(2);
}

TMiniaturas::~TMiniaturas() {
    hilos_.clear();
    hilos_.waitForDone();
}

bool TMiniaturas::EsImagen(const QString& ruta) {
    static const QList<QByteArray> formatos = QImageReader::supportedImageFormats();
    const QByteArray sufijo = QFileInfo(ruta).suffix().toLower().toLatin1();
    return !sufijo.isEmpty() && formatos.contains(sufijo);
}

QString TMiniaturas::Clave(const QString& ruta, int lado) {
    const QFileInfo info(ruta);
    return QStringLiteral("%1|%2|%3|%4")
        .arg(ruta)
        .arg(lado)
        .arg(info.lastModified().toMSecsSinceEpoch())
        .arg(info.size());
}

QImage TMiniaturas::LeerMiniatura(const QString& ruta, int lado) {
    QImageReader lector(ruta);
    lector.setAutoTransform(true);
    QSize tamano = lector.size();
    if (tamano.isValid()) {
        // The reader scales while it decodes (JPEG does so cheaply); never enlarge.
        if (tamano.width() > lado || tamano.height() > lado) tamano.scale(lado, lado, Qt::KeepAspectRatio);
        lector.setScaledSize(tamano.expandedTo(QSize(1, 1)));
    }
    QImage imagen = lector.read();
    if (imagen.isNull()) return imagen;
    if (imagen.width() > lado || imagen.height() > lado)
        imagen = imagen.scaled(lado, lado, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return imagen;
}

QPixmap TMiniaturas::Miniatura(const QString& ruta, int lado) {
    const QString clave = Clave(ruta, lado);
    const auto hallada = cache_.constFind(clave);
    if (hallada != cache_.constEnd()) return hallada.value();
    if (pendientes_.contains(clave)) return QPixmap();
    pendientes_.insert(clave);
    QPointer<TMiniaturas> yo(this);
    hilos_.start([yo, clave, ruta, lado] {
        const QImage imagen = LeerMiniatura(ruta, lado);
        // The destructor waits for this thread, so the object outlives the posted call's creation;
        // a call still queued when the object goes is dropped with it.
        QMetaObject::invokeMethod(yo.data(), [yo, clave, ruta, lado, imagen] {
            if (yo) yo->Entregar(clave, ruta, lado, imagen);
        }, Qt::QueuedConnection);
    });
    return QPixmap();
}

void TMiniaturas::Entregar(const QString& clave, const QString& ruta, int lado, const QImage& imagen) {
    if (!pendientes_.remove(clave)) return;  // cancelled or emptied meanwhile
    // A picture that cannot be read keeps an empty entry, so it is not read again and again.
    cache_.insert(clave, imagen.isNull() ? QPixmap() : QPixmap::fromImage(imagen));
    emit Lista(ruta, lado);
}

void TMiniaturas::CancelarPendientes() {
    hilos_.clear();
    pendientes_.clear();
}

void TMiniaturas::Vaciar() {
    CancelarPendientes();
    cache_.clear();
}

}  // namespace explorador
