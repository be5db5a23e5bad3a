// TfVnPrincipal: the event bindings of the window definition.
#include "main_window/VnPrincipal.h"

#include "platform/ui/Eventos.h"

#include <QAction>
#include <QMenu>

// Binds the window's controls to their handlers. Speaking is bound by ConectarHabla and the rating
// page by ConectarValoracion.
void TfVnPrincipal::ConectarEventos() {
    // Caption bar.
    connect(scsfVentana, &ui::TscStyledForm::OnButtonClick, this, [this](int i) {
        // The caption-bar buttons are numbered from 1 to 6; any other index is ignored.
        switch (i) {
        case 1: scsfVentanaButtons1Click(); break;
        case 2: scsfVentanaButtons2Click(); break;
        case 3: scsfVentanaButtons3Click(); break;
        case 4: scsfVentanaButtons4Click(); break;
        case 5: scsfVentanaButtons5Click(); break;
        case 6: scsfVentanaButtons6Click(); break;
        default: break;
        }
    });

    // Page changes of the sections and of the options' sub-pages.
    for (ui::TscPageControl* pc : {scpcSecciones, scpcConfig}) {
        // Both page controls share one pair of handlers, which receive the control itself.
        // OnChanging can refuse the change through permitir.
        pc->OnChanging = [this](ui::TscPageControl* s, bool& permitir) { scpcSeccionesChanging(s, permitir); };
        pc->OnChange = [this](ui::TscPageControl* s) { scpcSeccionesChange(s); };
    }

    // Edit menu.
    connect(pmEdicion, &QMenu::aboutToShow, this, &TfVnPrincipal::pmEdicionPopup);
    connect(miEdicionDeshacer, &QAction::triggered, this, &TfVnPrincipal::miEdicionDeshacerClick);
    connect(miEdicionCortar, &QAction::triggered, this, &TfVnPrincipal::miEdicionCortarClick);
    connect(miEdicionCopiar, &QAction::triggered, this, &TfVnPrincipal::miEdicionCopiarClick);
    connect(miEdicionPegar, &QAction::triggered, this, &TfVnPrincipal::miEdicionPegarClick);
    connect(miEdicionEliminar, &QAction::triggered, this, &TfVnPrincipal::miEdicionEliminarClick);
    connect(miEdicionSelTodo, &QAction::triggered, this, &TfVnPrincipal::miEdicionSelTodoClick);
    // Both selection items go to one handler, which tells them apart by the action passed in.
    connect(miEdicionSelDesdeInicio, &QAction::triggered, this,
            [this] { miEdicionSelDesdeInicioClick(miEdicionSelDesdeInicio); });
    connect(miEdicionSelHastaFin, &QAction::triggered, this,
            [this] { miEdicionSelDesdeInicioClick(miEdicionSelHastaFin); });
    // These four fields share one edit menu; pmEdicionPopup and the item handlers find which field
    // it was opened on.
    for (QWidget* campo : std::initializer_list<QWidget*>{mTexto, screTextoImpor, scgpeConfigTextoOriginal1,
                                                          scgpeConfigTextoNueva1})
        ui::SetPopupMenu(campo, pmEdicion);

    // Main page.
    connect(scbNuevo, &QAbstractButton::clicked, this, &TfVnPrincipal::scbNuevoClick);
    connect(scbImportar, &QAbstractButton::clicked, this, &TfVnPrincipal::scbImportarClick);
    connect(mTexto, &vcl::TMemo::OnChange, this, &TfVnPrincipal::mTextoChange);
    // The enter handler does not care which widget sent the event, so the sender is dropped.
    connect(ui::Eventos::De(mTexto), &ui::Eventos::OnEnter, this, [this](QWidget*) { mTextoEnter(); });
    connect(scgpdVolumen, &ui::TscGPDial::OnChange, this, &TfVnPrincipal::scgpdVolumenChange);
    connect(scgpsVelocidad, &ui::TscGPSlider::OnChange, this, &TfVnPrincipal::scgpsVelocidadChange);
    connect(scgpsTono, &ui::TscGPSlider::OnChange, this, &TfVnPrincipal::scgpsTonoChange);
    // Speaking, voices, value controls, demonstration and export.
    ConectarHabla();

    // The shared hint handlers: mouse down on these...
    const std::initializer_list<QWidget*> conSugerencias{
        scbNuevo, scbImportar, scbTextoAyuda, scbVoz, scbHablar, scbAnterior, scbSiguiente, scbDetener,
        scbPausar, scbGuardar, mTexto, screTextoImpor, scgpsVelocidad, scgpsTono, scbAceptar, scbDeshacer,
        sccbActualiza, sccbCorreccion, sccbVoz, sccbDimensiones, scgpeConfigTextoOriginal1,
        scgpeConfigTextoNueva1, sccbConfigTextoMayMin1, scbOcultarValora, scbOcultarAcercaDe};
    // Every listed control hides its hint on mouse down. A non-left press on a slider also gives
    // it focus.
    for (QWidget* w : conSugerencias)
        connect(ui::Eventos::De(w), &ui::Eventos::OnMouseDown, this,
                [this](QWidget* s, Qt::MouseButton b, QPoint) { scbNuevoMouseDown(s, b); });
    // ...and mouse enter on the same but the sliders, plus the volume dial.
    for (QWidget* w : conSugerencias)
        if (w != scgpsVelocidad && w != scgpsTono)
            connect(ui::Eventos::De(w), &ui::Eventos::OnMouseEnter, this, &TfVnPrincipal::scbNuevoMouseEnter);
    // The volume dial is not in the list, so here it gets only the mouse-enter handler, which
    // turns its hint back on.
    connect(ui::Eventos::De(scgpdVolumen), &ui::Eventos::OnMouseEnter, this, &TfVnPrincipal::scbNuevoMouseEnter);

    // Options page.
    connect(scgpcbIdioma, &ui::TscGPComboBox::OnChange, this, &TfVnPrincipal::scgpcbIdiomaChange);
    connect(scgpcbIdioma, &ui::TscGPComboBox::OnDropDown, this, &TfVnPrincipal::scgpcbIdiomaDropDown);
    connect(ui::Eventos::De(scgpcbIdioma), &ui::Eventos::OnMouseEnter, this,
            [this](QWidget*) { scgpcbIdiomaMouseEnter(); });
    // Accept and Undo share scbAceptarClick, which is told which button was clicked.
    connect(scbAceptar, &QAbstractButton::clicked, this, [this] { scbAceptarClick(scbAceptar); });
    connect(scbDeshacer, &QAbstractButton::clicked, this, [this] { scbAceptarClick(scbDeshacer); });
    // The four check boxes share one handler. Each lambda captures its own box by value and passes
    // it in.
    for (ui::TscCheckBox* c : {sccbActualiza, sccbCorreccion, sccbVoz, sccbDimensiones})
        connect(c, &ui::TscCheckBox::OnClick, this, [this, c] { sccbActualizaClick(c); });
    ConectarPestanaMejora(1);

    // Rating and about pages: the hide buttons lead back to the main page.
    connect(scbOcultarValora, &QAbstractButton::clicked, this, &TfVnPrincipal::scbOcultarValoraClick);
    // Both hide buttons run the same handler.
    connect(scbOcultarAcercaDe, &QAbstractButton::clicked, this, &TfVnPrincipal::scbOcultarValoraClick);
    connect(sclWeb, &ui::TscLabel::OnClick, this, &TfVnPrincipal::sclWebClick);
    // The web image and label both run sclWebClick; the donate pair below does the same with
    // sclDonarClick.
    connect(sciWeb, &ui::TscImage::OnClick, this, &TfVnPrincipal::sclWebClick);
    connect(sclDonar, &ui::TscLabel::OnClick, this, &TfVnPrincipal::sclDonarClick);
    connect(sciDonar, &ui::TscImage::OnClick, this, &TfVnPrincipal::sclDonarClick);
    // Binds enter and leave on a control to the hover handlers, always passing the label. Hovering
    // either the image or the label therefore acts on the label.
    auto hover = [this](QWidget* control, ui::TscLabel* etiqueta) {
        connect(ui::Eventos::De(control), &ui::Eventos::OnMouseEnter, this,
                [this, etiqueta](QWidget*) { sclWebMouseEnter(etiqueta); });
        connect(ui::Eventos::De(control), &ui::Eventos::OnMouseLeave, this,
                [this, etiqueta](QWidget*) { sclWebMouseLeave(etiqueta); });
    };
    hover(sciWeb, sclWeb);
    hover(sclWeb, sclWeb);
    hover(sciDonar, sclDonar);
    hover(sclDonar, sclDonar);
    // The rating page's bindings come last, after every other handler is connected.
    ConectarValoracion();
}
