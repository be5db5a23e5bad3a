#pragma once
// The caption strip of a frameless window and the handling of its frame: the strip shows the
// caption and a close button, dragging it moves the window, a double click within 20 pixels
// of the window's top-left corner closes it, and the window's edges and corners resize it.
#include <QPoint>
#include <QRect>
#include <QWidget>

class QLabel;
class QToolButton;

namespace explorador {

class TBarraTitulo : public QWidget {
    Q_OBJECT
public:
    explicit TBarraTitulo(QWidget* padre = nullptr);
    void SetCaption(const QString& texto);
    QString Caption() const;
    QToolButton* BotonCerrar() const { return cerrar_; }
    QLabel* Titulo() const { return titulo_; }

signals:
    void Cerrar();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QLabel* titulo_;
    QToolButton* cerrar_;
    bool arrastrando_ = false;
    QPoint origenRaton_;
    QPoint origenVentana_;
};

// Resizes a frameless top-level window from a band of `borde` pixels along its edges.
class TMarcoVentana : public QObject {
    Q_OBJECT
public:
    TMarcoVentana(QWidget* ventana, int borde);
    // Also watch a child that covers part of the band (the caption strip along the top).
    void Vigilar(QWidget* hijo);
    // The edges under a point of the window (in its own coordinates).
    Qt::Edges BordesEn(const QPoint& p) const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* ventana_;
    int borde_;
    Qt::Edges bordes_;
    QPoint origenRaton_;
    QRect origenGeometria_;
    bool manual_ = false;
};

}  // namespace explorador
