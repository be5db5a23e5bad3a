#pragma once
// The styled caption bar (TscStyledForm) of a frameless window: the window's icon and caption
// (bold, left-aligned) and a collection of picture buttons (TscNCButtonItem) with hints.
// Dragging the caption strip moves the window, a double click on it maximises or restores it,
// and the window's edges resize it. The bar is a child of the window; the window's layout puts
// it at the top (height AltoBarra).
#include <QPointer>
#include <QVector>
#include <QWidget>

namespace ui {

class TImageList;

struct TscNCButtonItem {
    enum class Lado { Izquierda, Derecha };
    QString Caption;
    int ImageIndex = -1;
    QString Hint;            // "^" breaks lines
    Lado Posicion = Lado::Derecha;
    int Separacion = 0;      // extra gap before the button, in pixels (from the edge inwards)
    bool Visible = true;
    bool Enabled = true;
};

class TscStyledForm : public QWidget {
    Q_OBJECT
public:
    static constexpr int AltoBarra = 32;

    // Makes the window frameless and resizable by its edges, and puts the bar on it.
    explicit TscStyledForm(QWidget* ventana);

    void SetImages(const TImageList* imagenes);
    QString Caption() const;               // the window's title unless set
    void SetCaption(const QString& caption);

    // Buttons, in collection order. Right-side buttons are laid out from the right edge inwards
    // (the first 8 pixels from the edge), left-side ones after the icon corner.
    int AddButton(const TscNCButtonItem& boton);
    int ButtonCount() const { return botones_.size(); }
    const TscNCButtonItem& Button(int indice) const { return botones_.at(indice); }
    void SetButtonCaption(int indice, const QString& caption);
    void SetButtonImageIndex(int indice, int indiceImagen);
    void SetButtonHint(int indice, const QString& hint);
    void SetButtonVisible(int indice, bool visible);
    void SetButtonEnabled(int indice, bool habilitado);
    QRect ButtonRect(int indice) const;   // in the bar's coordinates; empty when hidden
    int ButtonAt(const QPoint& pos) const; // -1 when none

    // The caption strip that moves the window (the bar without its buttons).
    QRect ZonaTitulo() const;

    void SetResizable(bool redimensionable);

    QSize sizeHint() const override;

signals:
    void OnButtonClick(int indice);

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void Recolocar();

    QPointer<QWidget> ventana_;
    const TImageList* imagenes_ = nullptr;
    QString caption_;
    bool captionPropio_ = false;
    QVector<TscNCButtonItem> botones_;
    QVector<QRect> rects_;
    int encima_ = -1;
    int pulsado_ = -1;
    bool moviendo_ = false;
    QPoint origenArrastre_;
    QPoint origenVentana_;
    bool redimensionable_ = true;
    Qt::Edges bordeArrastre_;
    QRect geometriaInicial_;
    QPoint origenBorde_;
};

}  // namespace ui
