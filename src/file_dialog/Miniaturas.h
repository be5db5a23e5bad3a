#pragma once
// Thumbnails of pictures, read and scaled on worker threads. A request is answered once with
// the signal Lista (on the GUI thread); finished thumbnails stay in a cache keyed by the
// file, its modification time and the thumbnail size.
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QThreadPool>

namespace explorador {

class TMiniaturas : public QObject {
    Q_OBJECT
public:
    explicit TMiniaturas(QObject* padre = nullptr);
    ~TMiniaturas() override;

    // Whether the file's name says it is a picture that a reader of this program can read.
    static bool EsImagen(const QString& ruta);

    // The cached thumbnail of the file for the size, or a null pixmap; a miss queues the file.
    QPixmap Miniatura(const QString& ruta, int lado);

    // Drops queued requests that have not started (the folder or the size changed).
    void CancelarPendientes();
    // Forgets every thumbnail.
    void Vaciar();

    // Reads and scales one picture to fit a square of `lado` pixels; a null image when it fails.
    static QImage LeerMiniatura(const QString& ruta, int lado);

signals:
    void Lista(const QString& ruta, int lado);

private:
    void Entregar(const QString& clave, const QString& ruta, int lado, const QImage& imagen);
    static QString Clave(const QString& ruta, int lado);

    QHash<QString, QPixmap> cache_;
    QSet<QString> pendientes_;
    QThreadPool hilos_;
};

}  // namespace explorador
