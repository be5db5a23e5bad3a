#include "platform/transition/TseAnimation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cmath>

namespace ui {

namespace {

// The cover over the frozen rectangle: it shows the old picture, and while the transition
// plays, the new picture pushing the old one out. Mouse input passes through it.
class Cubierta : public QWidget {
public:
    explicit Cubierta(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

    QPixmap vieja, nueva;
    double progreso = 0;  // 0: only the old picture, 1: only the new one
    TseRotation rotacion = TseRotation::krNone;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (nueva.isNull() || progreso <= 0) {
            p.drawPixmap(0, 0, vieja);
            return;
        }
        const int w = width(), h = height();
        QPoint desplazamientoViejo, origenNuevo;
        switch (rotacion) {
        case TseRotation::krNone:  // new from the left, old leaves to the right
            desplazamientoViejo = {int(std::lround(w * progreso)), 0};
            origenNuevo = {desplazamientoViejo.x() - w, 0};
            break;
        case TseRotation::krRotate180:  // new from the right, old leaves to the left
            desplazamientoViejo = {-int(std::lround(w * progreso)), 0};
            origenNuevo = {desplazamientoViejo.x() + w, 0};
            break;
        case TseRotation::krRotate90:  // new from the bottom, old leaves toward the top
            desplazamientoViejo = {0, -int(std::lround(h * progreso))};
            origenNuevo = {0, desplazamientoViejo.y() + h};
            break;
        case TseRotation::krRotate270:  // new from the top, old leaves toward the bottom
            desplazamientoViejo = {0, int(std::lround(h * progreso))};
            origenNuevo = {0, desplazamientoViejo.y() - h};
            break;
        }
        p.drawPixmap(desplazamientoViejo, vieja);
        p.drawPixmap(origenNuevo, nueva);
    }
};

// Ease-out: the push starts fast and settles gently.
double Suavizar(double t) { return 1 - std::pow(1 - t, 3); }

}  // namespace

struct TseAnimation::Estado {
    QPointer<QWidget> control;
    QPointer<Cubierta> cubierta;
    QRect rectangulo;
    bool reproduciendo = false;
    bool terminado = false;  // ended early by a newer freeze
};

TseAnimation::TseAnimation() = default;

TseAnimation::~TseAnimation() {
    if (estado_) {
        estado_->terminado = true;
        delete estado_->cubierta.data();
    }
}

void TseAnimation::SetTime(int ms) { tiempo_ = qBound(50, ms, 9000); }

bool TseAnimation::Congelado() const { return estado_ != nullptr; }

bool TseAnimation::Reproduciendo() const { return estado_ && estado_->reproduciendo; }

void TseAnimation::FreezeControlClient(QWidget* control, const QRect& rectangulo) {
    if (estado_) {  // a transition still on screen ends now
        estado_->terminado = true;
        delete estado_->cubierta.data();
        estado_.reset();
    }
    if (!control) return;
    auto estado = std::make_shared<Estado>();
    estado->control = control;
    estado->rectangulo = rectangulo.intersected(control->rect());
    auto* cubierta = new Cubierta(control);
    cubierta->vieja = control->grab(estado->rectangulo);
    cubierta->setGeometry(estado->rectangulo);
    cubierta->raise();
    cubierta->show();
    estado->cubierta = cubierta;
    estado_ = estado;
}

void TseAnimation::Execute() {
    std::shared_ptr<Estado> estado = estado_;
    if (!estado || !estado->control || !estado->cubierta || estado->reproduciendo) return;
    QWidget* control = estado->control;
    Cubierta* cubierta = estado->cubierta;

    // The new picture: let pending layouts run, then render the control without the cover.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    cubierta->hide();
    cubierta->nueva = control->grab(estado->rectangulo);
    cubierta->rotacion = rotacion_;
    cubierta->progreso = 0;
    cubierta->raise();
    cubierta->show();

    estado->reproduciendo = true;
    QElapsedTimer reloj;
    reloj.start();
    QEventLoop bucle;
    QTimer paso;
    paso.setInterval(20);
    auto avanzar = [&] {
        if (estado->terminado || !estado->cubierta) {
            bucle.quit();
            return;
        }
        const double t = qMin(1.0, double(reloj.elapsed()) / tiempo_);
        estado->cubierta->progreso = Suavizar(t);
        estado->cubierta->update();
        if (t >= 1.0) bucle.quit();
    };
    QObject::connect(&paso, &QTimer::timeout, &bucle, avanzar);
    paso.start();
    avanzar();
    if (!estado->terminado && reloj.elapsed() < tiempo_) bucle.exec();
    paso.stop();
    estado->reproduciendo = false;
    if (estado->cubierta) {
        estado->cubierta->progreso = 1;
        estado->cubierta->update();
    }
}

void TseAnimation::Restore() {
    std::shared_ptr<Estado> estado = std::move(estado_);
    if (!estado) return;
    delete estado->cubierta.data();
    if (forzar_ && estado->control) {
        estado->control->update();
        for (QWidget* hijo : estado->control->findChildren<QWidget*>()) hijo->update();
    }
}

}  // namespace ui
