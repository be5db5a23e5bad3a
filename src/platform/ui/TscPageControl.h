#pragma once
// Skinned page control (TscPageControl) with its pages (TscTabSheet). The tab row can be
// hidden (HideTabs), shows each page's caption and picture, and comes as rounded tabs or as
// flat buttons. Setting ActivePageIndex or ActivePage switches without events; a click on a tab
// (and SeleccionarPagina) raises OnChanging, switches and raises OnChange. OnChanging may stop
// the switch by clearing its flag or by throwing (vcl::EAbort for a silent stop): the page then
// stays as it was. Exceptions of the handlers raised by a tab click go to the application's
// exception handler.
#include <QWidget>
#include <functional>

namespace ui {

class TImageList;
class TscPageControl;

class TscTabSheet : public QWidget {
    Q_OBJECT
public:
    // A new page at the end of the page control.
    explicit TscTabSheet(TscPageControl* pageControl);

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    int ImageIndex() const { return indiceImagen_; }
    void SetImageIndex(int indice);
    bool TabVisible() const { return pestanaVisible_; }
    void SetTabVisible(bool visible);

    TscPageControl* PageControl() const { return control_; }
    int PageIndex() const;

private:
    friend class TscPageControl;
    TscPageControl* control_;
    QString caption_;
    int indiceImagen_ = -1;
    bool pestanaVisible_ = true;
};

class TscPageControl : public QWidget {
    Q_OBJECT
public:
    enum class EstiloPestanas { Pestanas, BotonesPlanos };

    explicit TscPageControl(QWidget* parent = nullptr);
    ~TscPageControl() override;

    int PageCount() const { return paginas_.size(); }
    TscTabSheet* Pages(int indice) const;
    int IndexOf(const TscTabSheet* pagina) const { return paginas_.indexOf(const_cast<TscTabSheet*>(pagina)); }

    // -1 when no page is active. Setting switches directly, without events.
    int ActivePageIndex() const { return activa_; }
    void SetActivePageIndex(int indice);
    TscTabSheet* ActivePage() const { return Pages(activa_); }
    void SetActivePage(TscTabSheet* pagina);

    // Switch raising the events, as a tab click does: nothing when the page is already active;
    // OnChanging (an exception passes to the caller, the page unchanged), the switch, OnChange.
    void SeleccionarPagina(int indice);

    bool HideTabs() const { return ocultarPestanas_; }
    void SetHideTabs(bool ocultar);
    int TabHeight() const { return altoPestanas_; }
    void SetTabHeight(int alto);
    void SetTabStyle(EstiloPestanas estilo);
    void SetImages(const TImageList* imagenes);
    const TImageList* Images() const { return imagenes_; }
    void SetBorder(bool borde);
    // Margins around the pages inside the frame (left, top, right, bottom).
    void SetPageMargins(const QMargins& margenes);

    // The whole control's client rectangle (the tab row included), as the class library gives it.
    QRect ClientRect() const { return rect(); }
    // Where the pages lie, in the control's coordinates.
    QRect PageRect() const;
    // The tab of a page, in the control's coordinates (empty when not shown).
    QRect TabRect(int indice) const;

    std::function<void(TscPageControl* sender, bool& permitir)> OnChanging;
    std::function<void(TscPageControl* sender)> OnChange;

signals:
    void PaginaCambiada(int indice);  // after every switch, with or without events

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void leaveEvent(QEvent* evento) override;

private:
    friend class TscTabSheet;
    void AgregarPagina(TscTabSheet* pagina);
    void QuitarPagina(TscTabSheet* pagina);
    void ColocarPaginas();
    void Cambiar(int indice);

    QVector<TscTabSheet*> paginas_;
    int activa_ = -1;
    bool ocultarPestanas_ = false;
    int altoPestanas_ = 26;
    EstiloPestanas estilo_ = EstiloPestanas::Pestanas;
    const TImageList* imagenes_ = nullptr;
    bool borde_ = true;
    QMargins margenes_{4, 4, 4, 4};
    int encima_ = -1;
};

}  // namespace ui
