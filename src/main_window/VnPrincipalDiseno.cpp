// The window definition of TfVnPrincipal: every control at its design place, size and
// anchors, with its design properties. Nothing here reads settings or language texts; the
// captions set here are placeholders that the language texts replace.
#include "app/QeFunciones.h"
#include "main_window/Anclas.h"
#include "platform/ui/Colores.h"
#include "main_window/VnPrincipal.h"
#include "platform/vcl/Componentes.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QTimer>

using namespace ui;

namespace {

// Edge sets handed to Anclar: one keeps a control at the top-right corner, the other ties all four
// edges to the parent's design size.
constexpr Qt::Edges kArribaDerecha = Qt::TopEdge | Qt::RightEdge;
constexpr Qt::Edges kTodos = Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge | Qt::LeftEdge;

// The control is owned by padre through Qt parenting. The object name matters: the config file
// finds controls with Componente by names such as "scalbConfigTexto" plus a page number, so
// renaming one breaks those lookups.
template <class T>
T* Crear(QWidget* padre, const QString& nombre, int x, int y, int w, int h) {
    auto* c = new T(padre);
    c->setObjectName(nombre);
    c->setGeometry(x, y, w, h);
    return c;
}

// The caption is set to the object name as a placeholder. The image comes from the given list by
// index; -1 is passed where a button gets no image.
TscButton* Boton(QWidget* padre, const QString& nombre, QRect r, const TImageList* imagenes, int imagen,
                 TscButton::Disposicion disposicion = TscButton::Disposicion::ImagenIzquierda) {
    auto* b = Crear<TscButton>(padre, nombre, r.x(), r.y(), r.width(), r.height());
    b->SetImages(imagenes);
    b->SetImageIndex(imagen);
    b->SetLayout(disposicion);
    b->SetCaption(nombre);
    return b;
}

// A label at its design place, sized to its text (AutoSize).
TscLabel* Etiqueta(QWidget* padre, const QString& nombre, int x, int y) {
    auto* l = new TscLabel(nombre, padre);
    l->setObjectName(nombre);
    l->move(x, y);
    l->SetAutoSize(true);
    // adjustSize gives the label a size for its placeholder caption at once. Callers that later
    // change its font call adjustSize again, because the new font changes the size.
    l->adjustSize();
    return l;
}

// A label of fixed width with centred text.
TscLabel* EtiquetaCentrada(QWidget* padre, const QString& nombre, int x, int y, int w, int h = 16) {
    auto* l = Crear<TscLabel>(padre, nombre, x, y, w, h);
    l->SetCaption(nombre);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// setStyleSheet replaces any earlier sheet on the label. A later Negrita call would therefore drop
// this size.
void FuenteEncabezado(QLabel* l) {
    l->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: bold;"));
}

// A size of 0 or less keeps the inherited font size. For example, Negrita(l, 12) gives
// "font-weight: bold; font-size: 12px;".
void Negrita(QLabel* l, int pixeles = 0) {
    l->setStyleSheet(pixeles > 0 ? QStringLiteral("font-weight: bold; font-size: %1px;").arg(pixeles)
                                 : QStringLiteral("font-weight: bold;"));
}

// Pictures of the rating bars: the frame's two ends, its middle and the level.
QPixmap PinturaBarra(int w, int h, const QColor& borde, const QColor& arriba, const QColor& abajo) {
    // The gradient fills the whole pixmap from arriba at the top to abajo at the bottom. Only the
    // top and bottom rows get the border colour, since the bar's ends are separate pictures. With
    // a fully transparent borde, as the level uses, those lines leave the gradient unchanged.
    QPixmap p(w, h);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, arriba);
    g.setColorAt(1, abajo);
    pintor.fillRect(p.rect(), g);
    pintor.setPen(borde);
    pintor.drawLine(0, 0, w - 1, 0);
    pintor.drawLine(0, h - 1, w - 1, h - 1);
    return p;
}

}  // namespace

void TfVnPrincipal::Disenar() {
    setObjectName(QStringLiteral("TfVnPrincipal"));
    setAttribute(Qt::WA_StyledBackground);
    setWindowTitle(NombrePrograma);

    // The image lists are created before any control because Boton and the SetImages calls take
    // them as arguments.
    olIconos16x16 = CrearIconos16x16(this);
    olIconos16x16->setObjectName(QStringLiteral("olIconos16x16"));
    ilIconos32x32 = CrearIconos32x32(this);
    ilIconos32x32->setObjectName(QStringLiteral("ilIconos32x32"));
    ilIdiomas = new TImageList(QSize(64, 45), this);
    ilIdiomas->setObjectName(QStringLiteral("ilIdiomas"));
    scgpvilIconos20x14 = new TImageList(QSize(28, 20), this);
    scgpvilIconos20x14->setObjectName(QStringLiteral("scgpvilIconos20x14"));
    ilIconosMejoraTexto = CrearIconosMejoraTexto(this);
    ilIconosMejoraTexto->setObjectName(QStringLiteral("ilIconosMejoraTexto"));
    scgpicImagenes = CrearColeccionImagenes(this);
    scgpicImagenes->setObjectName(QStringLiteral("scgpicImagenes"));

    // The caption bar: program icon at the left, then from the right edge inwards close,
    // maximise / restore, minimise, and after a 16-pixel gap about, rating and options.
    scsfVentana = new TscStyledForm(this);
    scsfVentana->setObjectName(QStringLiteral("scsfVentana"));
    scsfVentana->SetImages(olIconos16x16);
    // Each row gives the image index, side and gap of one caption-bar button. Row order is the
    // order in which the buttons are added.
    const struct {
        int imagen;
        TscNCButtonItem::Lado lado;
        int separacion;
    } botones[] = {{0, TscNCButtonItem::Lado::Izquierda, 0}, {7, TscNCButtonItem::Lado::Derecha, 0},
                   {5, TscNCButtonItem::Lado::Derecha, 0},   {4, TscNCButtonItem::Lado::Derecha, 0},
                   {3, TscNCButtonItem::Lado::Derecha, 16},  {2, TscNCButtonItem::Lado::Derecha, 0},
                   {1, TscNCButtonItem::Lado::Derecha, 0}};
    // The bound 7 must match the number of rows in botones. Captions run from "Button0" to
    // "Button6".
    for (int i = 0; i < 7; ++i) {
        TscNCButtonItem b;
        b.Caption = QStringLiteral("Button%1").arg(i);
        b.ImageIndex = botones[i].imagen;
        b.Posicion = botones[i].lado;
        b.Separacion = botones[i].separacion;
        scsfVentana->AddButton(b);
    }

    scpcSecciones = new TscPageControl(this);
    scpcSecciones->setObjectName(QStringLiteral("scpcSecciones"));
    scpcSecciones->SetBorder(false);
    scpcSecciones->SetPageMargins(QMargins(0, 0, 0, 0));
    sctsPrincipal = new TscTabSheet(scpcSecciones);
    sctsPrincipal->setObjectName(QStringLiteral("sctsPrincipal"));
    sctsConfig = new TscTabSheet(scpcSecciones);
    sctsConfig->setObjectName(QStringLiteral("sctsConfig"));
    sctsValora = new TscTabSheet(scpcSecciones);
    sctsValora->setObjectName(QStringLiteral("sctsValora"));
    sctsAcercaDe = new TscTabSheet(scpcSecciones);
    sctsAcercaDe->setObjectName(QStringLiteral("sctsAcercaDe"));
    // Each page takes its object name as placeholder caption and the client design size, so the
    // anchors of its children are measured against that size.
    for (TscTabSheet* p : {sctsPrincipal, sctsConfig, sctsValora, sctsAcercaDe}) {
        p->SetCaption(p->objectName());
        p->resize(AnchoCliente, AltoCliente);
    }
    // The window definition leaves the rating page active; creation shows the main page.
    scpcSecciones->SetActivePage(sctsValora);

    DisenarMenus();
    DisenarPrincipal();
    DisenarConfig();
    DisenarValora();
    DisenarAcercaDe();

    tiVolumen = new QTimer(this);
    tiVolumen->setObjectName(QStringLiteral("tiVolumen"));
    // Only the interval is set here; the timer is not started.
    tiVolumen->setInterval(100);

    setMinimumSize(AnchoMinimo, AltoMinimo);
    // The window height adds the styled caption bar's height to the client design height.
    resize(AnchoCliente, AltoCliente + TscStyledForm::AltoBarra);
    ColocarCliente();
}

void TfVnPrincipal::DisenarMenus() {
    pmEdicion = new QMenu(this);
    pmEdicion->setObjectName(QStringLiteral("pmEdicion"));
    // Each entry's text and object name are its name, and its icon is taken from olIconos16x16 by
    // index.
    auto entrada = [this](const QString& nombre, int imagen) {
        QAction* a = pmEdicion->addAction(olIconos16x16->Icon(imagen), nombre);
        a->setObjectName(nombre);
        return a;
    };
    miEdicionDeshacer = entrada(QStringLiteral("miEdicionDeshacer"), 8);
    pmEdicion->addSeparator();
    miEdicionCortar = entrada(QStringLiteral("miEdicionCortar"), 9);
    miEdicionCopiar = entrada(QStringLiteral("miEdicionCopiar"), 10);
    miEdicionPegar = entrada(QStringLiteral("miEdicionPegar"), 11);
    miEdicionEliminar = entrada(QStringLiteral("miEdicionEliminar"), 12);
    pmEdicion->addSeparator();
    miEdicionSelTodo = entrada(QStringLiteral("miEdicionSelTodo"), 13);
    miEdicionSelDesdeInicio = entrada(QStringLiteral("miEdicionSelDesdeInicio"), 14);
    miEdicionSelHastaFin = entrada(QStringLiteral("miEdicionSelHastaFin"), 15);

    pmVoz = new QMenu(this);
    pmVoz->setObjectName(QStringLiteral("pmVoz"));
    miVoz = pmVoz->addAction(olIconos16x16->Icon(19), QStringLiteral("miVoz"));
    miVoz->setObjectName(QStringLiteral("miVoz"));
    // miVoz exists in pmVoz but starts hidden.
    miVoz->setVisible(false);
}

void TfVnPrincipal::DisenarPrincipal() {
    QWidget* p = sctsPrincipal;
    const QSize diseno(AnchoCliente, AltoCliente);
    const auto arriba = TscButton::Disposicion::ImagenArriba;

    // The main buttons are 73 pixels wide and 72 apart, so neighbours share one border pixel:
    // scbHablar ends at 152+73=225 and scbDetener starts at 224.
    scbVoz = Boton(p, QStringLiteral("scbVoz"), {8, 8, 145, 81}, ilIconos32x32, 0, arriba);
    scbHablar = Boton(p, QStringLiteral("scbHablar"), {152, 8, 73, 81}, ilIconos32x32, 1, arriba);
    scbHablar->setEnabled(false);
    // scbAnterior (y 8 to 49) and scbSiguiente (y 48 to 89) split scbHablar's rectangle into
    // hidden top and bottom halves.
    scbAnterior = Boton(p, QStringLiteral("scbAnterior"), {152, 8, 73, 41}, olIconos16x16, 20);
    scbAnterior->setVisible(false);
    scbSiguiente = Boton(p, QStringLiteral("scbSiguiente"), {152, 48, 73, 41}, olIconos16x16, 21);
    scbSiguiente->setVisible(false);
    scbDetener = Boton(p, QStringLiteral("scbDetener"), {224, 8, 73, 81}, ilIconos32x32, 2, arriba);
    scbDetener->setEnabled(false);
    scbPausar = Boton(p, QStringLiteral("scbPausar"), {296, 8, 73, 81}, ilIconos32x32, 3, arriba);
    scbPausar->setEnabled(false);
    scbPausar->SetToggle(true);
    scbGuardar = Boton(p, QStringLiteral("scbGuardar"), {368, 8, 73, 81}, ilIconos32x32, 4, arriba);
    scbGuardar->setEnabled(false);

    bvSepara = Crear<QFrame>(p, QStringLiteral("bvSepara"), 456, 8, 9, 81);
    bvSepara->setFrameShape(QFrame::VLine);
    bvSepara->setFrameShadow(QFrame::Sunken);

    scbNuevo = Boton(p, QStringLiteral("scbNuevo"), {472, 8, 73, 81}, ilIconos32x32, 5, arriba);
    scbNuevo->setEnabled(false);
    scbImportar = Boton(p, QStringLiteral("scbImportar"), {544, 8, 73, 81}, ilIconos32x32, 6, arriba);

    lTexto = Etiqueta(p, QStringLiteral("lTexto"), 152, 102);
    // lTexto and lTextoProceso share one place; the red label is hidden, so only one of them shows
    // at a time.
    lTextoProceso = Etiqueta(p, QStringLiteral("lTextoProceso"), 152, 102);
    lTextoProceso->SetFontColor(QColor(255, 0, 0));
    lTextoProceso->setVisible(false);

    // The help button sits at the memo's top-right corner (894+23=917, memo 152+766=918) and is
    // anchored there, so it follows the memo's right edge.
    scbTextoAyuda = Boton(p, QStringLiteral("scbTextoAyuda"), {894, 99, 23, 23}, olIconos16x16, 18,
                          TscButton::Disposicion::SoloImagen);
    scbTextoAyuda->SetTransparent(true);
    Anclar(scbTextoAyuda, kArribaDerecha, diseno);

    // Anchored on all edges, the memo grows with the window. Its vertical scroll bar is always
    // shown, and the selection stays visible without focus.
    mTexto = Crear<vcl::TMemo>(p, QStringLiteral("mTexto"), 152, 120, 766, 427);
    mTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mTexto->SetHideSelection(false);
    Anclar(mTexto, kTodos, diseno);

    // screTextoImpor is a hidden memo placed over mTexto's corner.
    screTextoImpor = Crear<vcl::TMemo>(p, QStringLiteral("screTextoImpor"), 152, 120, 185, 89);
    screTextoImpor->setVisible(false);

    // The left column stacks from top to bottom: volume label and dial, rate and pitch labels over
    // their sliders, then the power label and meter, ending at y 466+88=554.
    lVolumen = EtiquetaCentrada(p, QStringLiteral("lVolumen"), 10, 101, 127);
    scgpdVolumen = Crear<TscGPDial>(p, QStringLiteral("scgpdVolumen"), 10, 119, 127, 127);

    sclVelocidad = EtiquetaCentrada(p, QStringLiteral("sclVelocidad"), 0, 246, 73);
    sclTono = EtiquetaCentrada(p, QStringLiteral("sclTono"), 80, 246, 73);
    scgpsVelocidad = Crear<TscGPSlider>(p, QStringLiteral("scgpsVelocidad"), 8, 262, 57, 177);
    scgpsTono = Crear<TscGPSlider>(p, QStringLiteral("scgpsTono"), 88, 262, 57, 177);

    lPotencia = EtiquetaCentrada(p, QStringLiteral("lPotencia"), 0, 448, 153);
    scgpmVolumen = Crear<TscGPMeter120>(p, QStringLiteral("scgpmVolumen"), 0, 466, 153, 88);
}

void TfVnPrincipal::DisenarConfig() {
    QWidget* p = sctsConfig;
    const QSize diseno(AnchoCliente, AltoCliente);

    lConfig = Etiqueta(p, QStringLiteral("lConfig"), 8, 8);
    FuenteEncabezado(lConfig);
    // The heading is sized again after FuenteEncabezado enlarges its font.
    lConfig->adjustSize();

    // Accept starts hidden. Both buttons are anchored top-right; scbDeshacer is the cancel button.
    scbAceptar = Boton(p, QStringLiteral("scbAceptar"), {717, 8, 97, 35}, olIconos16x16, 16);
    scbAceptar->setVisible(false);
    Anclar(scbAceptar, kArribaDerecha, diseno);
    scbDeshacer = Boton(p, QStringLiteral("scbDeshacer"), {821, 8, 97, 35}, olIconos16x16, 17);
    scbDeshacer->SetCancel(true);
    Anclar(scbDeshacer, kArribaDerecha, diseno);

    scpcConfig = Crear<TscPageControl>(p, QStringLiteral("scpcConfig"), 8, 48, 913, 497);
    scpcConfig->SetTabHeight(22);
    scpcConfig->SetImages(olIconos16x16);
    Anclar(scpcConfig, kTodos, diseno);
    sctsConfigOpciones = new TscTabSheet(scpcConfig);
    sctsConfigOpciones->setObjectName(QStringLiteral("sctsConfigOpciones"));
    sctsConfigOpciones->SetCaption(QStringLiteral("sctsConfigOpciones"));
    sctsConfigOpciones->SetImageIndex(23);
    sctsConfigMejoraTexto = new TscTabSheet(scpcConfig);
    sctsConfigMejoraTexto->setObjectName(QStringLiteral("sctsConfigMejoraTexto"));
    sctsConfigMejoraTexto->SetCaption(QStringLiteral("sctsConfigMejoraTexto"));
    sctsConfigMejoraTexto->SetImageIndex(24);
    // The first sub-page is made active before PageRect is read. Both sub-pages take that size, so
    // their children's anchors are measured against it.
    scpcConfig->SetActivePageIndex(0);
    const QSize disenoSub = scpcConfig->PageRect().size();
    for (TscTabSheet* s : {sctsConfigOpciones, sctsConfigMejoraTexto}) s->resize(disenoSub);

    // First sub-page: language chooser and the four option boxes.
    QWidget* o = sctsConfigOpciones;
    lIdioma = Etiqueta(o, QStringLiteral("lIdioma"), 8, 16);
    scgpcbIdioma = Crear<TscGPComboBox>(o, QStringLiteral("scgpcbIdioma"), 8, 36, 161, 55);
    scgpcbIdioma->SetImages(ilIdiomas);
    scgpcbIdioma->SetItemHeight(55);
    scgpcbIdioma->SetDropDownCount(10);
    scgpcbIdioma->SetShowItemDetail(false);
    // The four boxes follow the same order as kClaves and the cajas arrays in the config file,
    // where index k ties a box to its key, so all four lists must keep one order. The boxes stand
    // 48 pixels apart.
    const QString cajas[] = {QStringLiteral("sccbActualiza"), QStringLiteral("sccbCorreccion"),
                             QStringLiteral("sccbVoz"), QStringLiteral("sccbDimensiones")};
    const int tops[] = {129, 177, 225, 273};
    // Pointers to the member fields let the loop store each created box in its field.
    TscCheckBox** destinos[] = {&sccbActualiza, &sccbCorreccion, &sccbVoz, &sccbDimensiones};
    for (int i = 0; i < 4; ++i) {
        auto* c = Crear<TscCheckBox>(o, cajas[i], 8, tops[i], 300, 19);
        c->SetCaption(cajas[i]);
        *destinos[i] = c;
    }

    // Second sub-page: one list page per language; page 1 is designed here.
    scpcConfigTexto = new TscPageControl(sctsConfigMejoraTexto);
    scpcConfigTexto->setObjectName(QStringLiteral("scpcConfigTexto"));
    scpcConfigTexto->SetTabStyle(TscPageControl::EstiloPestanas::BotonesPlanos);
    scpcConfigTexto->SetTabHeight(30);
    scpcConfigTexto->SetImages(scgpvilIconos20x14);
    // The inner page control is inset 8 pixels on every side except the bottom, where the inset is
    // 16 in all.
    scpcConfigTexto->setGeometry(8, 16, disenoSub.width() - 16, disenoSub.height() - 16);
    Anclar(scpcConfigTexto, kTodos, disenoSub);
    DisenarPaginaLista1();
}

void TfVnPrincipal::DisenarPaginaLista1() {
    sctsConfigTexto1 = new TscTabSheet(scpcConfigTexto);
    sctsConfigTexto1->setObjectName(QStringLiteral("sctsConfigTexto1"));
    sctsConfigTexto1->SetCaption(QStringLiteral("sctsConfigTexto1"));
    sctsConfigTexto1->SetImageIndex(0);
    // Tag 1 marks the page as not in step. CargarConfig loads a page only when its Tag is 1, and
    // GuardarConfig writes only such pages, so page 1 is loaded on the first load.
    vcl::SetTag(sctsConfigTexto1, 1);
    scpcConfigTexto->SetActivePageIndex(0);
    const QSize diseno = scpcConfigTexto->PageRect().size();
    // The list page's design size is also kept in disenoPaginaLista_.
    disenoPaginaLista_ = diseno;
    sctsConfigTexto1->resize(diseno);
    QWidget* p = sctsConfigTexto1;

    lConfigTextoLista1 = Etiqueta(p, QStringLiteral("lConfigTextoLista1"), 0, 6);
    // The list is tied to the left, top and bottom edges, so it grows only in height. The buttons
    // under it, at y 386 just below the list's end at 24+359=383, are tied to the bottom.
    scalbConfigTexto1 = Crear<TscAdvancedListBox>(p, QStringLiteral("scalbConfigTexto1"), 0, 24, 289, 359);
    scalbConfigTexto1->SetItemHeight(33);
    scalbConfigTexto1->SetImages(ilIconosMejoraTexto);
    scalbConfigTexto1->SetShowItemDetails(true);
    Anclar(scalbConfigTexto1, Qt::LeftEdge | Qt::TopEdge | Qt::BottomEdge, diseno);
    scbConfigTextoCrear1 = Boton(p, QStringLiteral("scbConfigTextoCrear1"), {0, 386, 145, 25}, olIconos16x16, 22);
    scbConfigTextoCrear1->SetTransparent(true);
    scbConfigTextoCrear1->SetSpacing(8);
    Anclar(scbConfigTextoCrear1, Qt::LeftEdge | Qt::BottomEdge, diseno);
    // The two buttons together span 145+144=289 pixels, the list's width.
    scbConfigTextoEliminar1 =
        Boton(p, QStringLiteral("scbConfigTextoEliminar1"), {145, 386, 144, 25}, olIconos16x16, 12);
    scbConfigTextoEliminar1->SetTransparent(true);
    scbConfigTextoEliminar1->SetSpacing(8);
    Anclar(scbConfigTextoEliminar1, Qt::LeftEdge | Qt::BottomEdge, diseno);
    lConfigTextoOriginal1 = Etiqueta(p, QStringLiteral("lConfigTextoOriginal1"), 304, 6);
    // The original text is read-only here. Both edits accept at most 50 characters.
    scgpeConfigTextoOriginal1 =
        Crear<TscGPEdit>(p, QStringLiteral("scgpeConfigTextoOriginal1"), 304, 24, 281, 25);
    scgpeConfigTextoOriginal1->SetReadOnly(true);
    scgpeConfigTextoOriginal1->SetMaxLength(50);
    sccbConfigTextoMayMin1 = Crear<TscCheckBox>(p, QStringLiteral("sccbConfigTextoMayMin1"), 304, 73, 200, 19);
    sccbConfigTextoMayMin1->SetCaption(QStringLiteral("sccbConfigTextoMayMin1"));
    // The box draws its states with pictures 2 and 3 of scgpicImagenes instead of its standard
    // ones.
    sccbConfigTextoMayMin1->SetCustomImages(scgpicImagenes, 2, 3);
    lConfigTextoNueva1 = Etiqueta(p, QStringLiteral("lConfigTextoNueva1"), 304, 114);
    scgpeConfigTextoNueva1 = Crear<TscGPEdit>(p, QStringLiteral("scgpeConfigTextoNueva1"), 304, 136, 281, 25);
    scgpeConfigTextoNueva1->SetMaxLength(50);
}

void TfVnPrincipal::DisenarValora() {
    QWidget* p = sctsValora;
    const QSize diseno(AnchoCliente, AltoCliente);

    lValora = Etiqueta(p, QStringLiteral("lValora"), 8, 8);
    FuenteEncabezado(lValora);
    lValora->adjustSize();

    scgbValorGeneral = Crear<TscGroupBox>(p, QStringLiteral("scgbValorGeneral"), 8, 48, 609, 265);
    scgbValorGeneral->SetBackground(ImagenColeccion(1));
    scgbValorUsuario = Crear<TscGroupBox>(p, QStringLiteral("scgbValorUsuario"), 8, 336, 609, 201);
    scgbValorUsuario->SetBackground(ImagenColeccion(1));
    // The panel lies across the top edge of scgbValorGeneral (panel y 40 to 61, group top 48),
    // with no border.
    scpValorTapa1 = Crear<TscPanel>(p, QStringLiteral("scpValorTapa1"), 167, 40, 297, 21);
    scpValorTapa1->SetBorder(false);
    // The two titles stand 4 pixels above their group boxes' top edges (44 over 48 and 332 over
    // 336).
    scgplValorGeneral = Etiqueta(p, QStringLiteral("scgplValorGeneral"), 8, 44);
    scgplValorGeneral->SetFontColor(clHotLight());
    Negrita(scgplValorGeneral);
    scgplValorUsuario = Etiqueta(p, QStringLiteral("scgplValorUsuario"), 8, 332);
    scgplValorUsuario->SetFontColor(clHotLight());
    Negrita(scgplValorUsuario);

    scbOcultarValora = Boton(p, QStringLiteral("scbOcultarValora"), {821, 8, 97, 35}, olIconos16x16, 17);
    scbOcultarValora->SetCancel(true);
    Anclar(scbOcultarValora, kArribaDerecha, diseno);

    // The users' statistics.
    QWidget* g = scgbValorGeneral;
    sclValorGeneralMsg = Crear<TscLabel>(g, QStringLiteral("sclValorGeneralMsg"), 16, 38, 577, 27);
    sclValorGeneralMsg->SetCaption(QStringLiteral("sclValorGeneralMsg"));
    scbValorReintentar = Boton(g, QStringLiteral("scbValorReintentar"), {256, 72, 97, 35}, olIconos16x16, -1);
    scbValorReintentar->setVisible(false);
    sclValorTitulo = EtiquetaCentrada(g, QStringLiteral("sclValorTitulo"), 180, 36, 250, 17);
    Negrita(sclValorTitulo, 12);

    // Six slots are filled with nullptr and only indexes 1 to 5 are set, so slot 0 stays null;
    // index k matches star and bar k.
    sciEstrella.fill(nullptr, 6);
    sciMiEstrella.fill(nullptr, 6);
    scpValorVotos.fill(nullptr, 6);
    iValorVotosBarraNIVEL.fill(nullptr, 6);
    lValorVotosNombre.fill(nullptr, 6);
    lValorVotos.fill(nullptr, 6);
    // izquierdas[0] is never used. The stars are 48 wide and 47 apart, from 187 to 375.
    const int izquierdas[] = {0, 187, 234, 281, 328, 375};
    for (int k = 1; k <= 5; ++k) {
        auto* e = Crear<TscImage>(g, QStringLiteral("sciEstrella%1").arg(k), izquierdas[k], 56, 48, 48);
        e->SetImages(scgpicImagenes);
        e->SetImageIndex(5);
        sciEstrella[k] = e;
    }
    // extremo is 2 pixels wide for the ends, centro 8 pixels for the stretched middle, and nivel 8
    // by 17 with transparent border lines.
    const QPixmap extremo = PinturaBarra(2, 19, QColor(0xe4, 0x8f, 0xbd), QColor(0xe4, 0x8f, 0xbd),
                                         QColor(0xd0, 0x78, 0xa8));
    const QPixmap centro = PinturaBarra(8, 19, QColor(0xe4, 0x8f, 0xbd), QColor(0xff, 0xf8, 0xfc),
                                        QColor(0xfb, 0xe4, 0xf0));
    const QPixmap nivel = PinturaBarra(8, 17, QColor(0, 0, 0, 0), QColor(0xb8, 0xf0, 0xd4), QColor(0x7c, 0xd8, 0xae));
    // Bars are 24 pixels apart, with bar 5 at the top (y 112) and bar 1 lowest (y 208).
    // topsBarra[0] is unused.
    const int topsBarra[] = {0, 208, 184, 160, 136, 112};
    for (int k = 1; k <= 5; ++k) {
        // Bar 5 is one pixel wider than the other four.
        const int ancho = k == 5 ? 239 : 238;
        auto* panel = Crear<TscPanel>(g, QStringLiteral("scpValorVotos%1").arg(k), 186, topsBarra[k], ancho, 19);
        panel->SetBorder(false);
        scpValorVotos[k] = panel;
        // Each piece is named from its stem and the bar number, e.g. "iValorVotosBarraIZQ3", and
        // its picture is stretched to the rectangle.
        auto imagen = [&](const QString& tallo, QRect r, const QPixmap& pm) {
            auto* i = Crear<TscImage>(panel, tallo + QString::number(k), r.x(), r.y(), r.width(), r.height());
            i->SetPicture(pm);
            i->SetStretch(true);
            return i;
        };
        // For ancho 238, the left end covers x 0 to 2, the middle is 234 wide from x 2, and the
        // right end starts at x 236.
        imagen(QStringLiteral("iValorVotosBarraIZQ"), {0, 0, 2, 19}, extremo);
        imagen(QStringLiteral("iValorVotosBarraCENTRO"), {2, 0, ancho - 4, 19}, centro);
        imagen(QStringLiteral("iValorVotosBarraDER"), {ancho - 2, 0, 2, 19}, extremo);
        // The level sits one pixel inside the frame's top and bottom lines and starts with width
        // 0, so no level shows at design time.
        iValorVotosBarraNIVEL[k] = imagen(QStringLiteral("iValorVotosBarraNIVEL"), {1, 1, 0, 17}, nivel);
        // The name stands on the count's line, centred in the bar as the count is.
        auto* nombre = Crear<TscLabel>(panel, QStringLiteral("lValorVotosNombre%1").arg(k), 8, 1, 150, 17);
        nombre->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Negrita(nombre, 11);
        lValorVotosNombre[k] = nombre;
        // The count is right-aligned in x 168 to 225 and starts at "0".
        auto* cuenta = Crear<TscLabel>(panel, QStringLiteral("lValorVotos%1").arg(k), 168, 1, 57, 17);
        cuenta->SetCaption(QStringLiteral("0"));
        cuenta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Negrita(cuenta, 11);
        lValorVotos[k] = cuenta;
    }
    // The total stands just below the lowest bar, which ends at 208+19=227.
    lValorVotosTotal = EtiquetaCentrada(g, QStringLiteral("lValorVotosTotal"), 186, 234, 238, 17);
    Negrita(lValorVotosTotal);

    // The user's own rating.
    QWidget* u = scgbValorUsuario;
    sclMiValorTitulo = EtiquetaCentrada(u, QStringLiteral("sclMiValorTitulo"), 180, 36, 250, 17);
    Negrita(sclMiValorTitulo, 12);
    for (int k = 1; k <= 5; ++k) {
        auto* e = Crear<TscImage>(u, QStringLiteral("sciMiEstrella%1").arg(k), izquierdas[k], 56, 48, 48);
        e->SetImages(scgpicImagenes);
        e->SetImageIndex(5);
        // Unlike the general stars, the user's stars carry their position 1 to 5 in Tag.
        vcl::SetTag(e, k);
        sciMiEstrella[k] = e;
    }
    // The message and the send button start hidden.
    sclMiValorMsg = EtiquetaCentrada(u, QStringLiteral("sclMiValorMsg"), 16, 118, 577, 27);
    sclMiValorMsg->setVisible(false);
    scbValorEnviar = Boton(u, QStringLiteral("scbValorEnviar"), {256, 152, 97, 35}, olIconos16x16, -1);
    scbValorEnviar->setVisible(false);
}

void TfVnPrincipal::DisenarAcercaDe() {
    QWidget* p = sctsAcercaDe;
    const QSize diseno(AnchoCliente, AltoCliente);

    lAcercaDe = Etiqueta(p, QStringLiteral("lAcercaDe"), 8, 8);
    FuenteEncabezado(lAcercaDe);
    lAcercaDe->adjustSize();
    sciLogo = Crear<TscImage>(p, QStringLiteral("sciLogo"), 8, 52, 48, 48);
    sciLogo->SetImages(scgpicImagenes);
    sciLogo->SetImageIndex(0);
    lPrograma = Etiqueta(p, QStringLiteral("lPrograma"), 69, 48);
    lPrograma->SetCaption(QStringLiteral("Parlomir"));
    Negrita(lPrograma, 13);
    lPrograma->adjustSize();
    lVersion = Etiqueta(p, QStringLiteral("lVersion"), 69, 68);
    lCpr = Etiqueta(p, QStringLiteral("lCpr"), 69, 88);
    lCpr->SetCaption(QStringLiteral("\u00A9 2017 "));

    // Each link label has its picture to its left. The labels start blue; sclWebMouseEnter and
    // sclWebMouseLeave in the about-page file recolour a label with ColorEnlace. All four controls
    // show the hand cursor.
    sciWeb = Crear<TscImage>(p, QStringLiteral("sciWeb"), 33, 109, 33, 16);
    sciWeb->SetImages(scgpicImagenes);
    sciWeb->SetImageIndex(6);
    sclWeb = Etiqueta(p, QStringLiteral("sclWeb"), 69, 108);
    sclWeb->SetFontColor(clBlue);
    sciDonar = Crear<TscImage>(p, QStringLiteral("sciDonar"), 33, 129, 33, 16);
    sciDonar->SetImages(scgpicImagenes);
    sciDonar->SetImageIndex(7);
    sclDonar = Etiqueta(p, QStringLiteral("sclDonar"), 69, 128);
    sclDonar->SetFontColor(clBlue);
    for (QWidget* w : std::initializer_list<QWidget*>{sciWeb, sclWeb, sciDonar, sclDonar})
        SetCursor(w, TCursor::crHandPoint);

    // The about page's close button uses the same place, image 17 and cancel role as the rating
    // page's.
    scbOcultarAcercaDe = Boton(p, QStringLiteral("scbOcultarAcercaDe"), {821, 8, 97, 35}, olIconos16x16, 17);
    scbOcultarAcercaDe->SetCancel(true);
    Anclar(scbOcultarAcercaDe, kArribaDerecha, diseno);
}
