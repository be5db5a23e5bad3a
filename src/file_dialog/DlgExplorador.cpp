/*
 * Builds and runs the frameless file browser dialog used both to open an existing file and to
 * choose a name to save under, and DialogoArchivo, which sets it up, shows it modally and collects
 * its outcome. The constructor creates every control, records each one's design rectangle and
 * anchor edges, and wires the signals. Colocar then places the controls on every resize. The
 * list's PathChanged signal feeds a folder history that Back walks. Every way of closing funnels
 * through done, which runs FormClose once. The OK check decides between result 1 and staying open,
 * and Cancel, Esc and the close button all give 2.
 */
#include "file_dialog/DlgExplorador.h"

#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "file_dialog/CombosExplorador.h"
#include "file_dialog/IconosArchivo.h"
#include "file_dialog/ListaArchivos.h"
#include "file_dialog/MenuVistas.h"
#include "file_dialog/ReglasExplorador.h"
#include "file_dialog/ReproductorSonidos.h"
#include "platform/ui/Imagenes.h"
#include "platform/ui/TscGPEdit.h"
#include "platform/ui/TscStyledForm.h"
#include "platform/vcl/Componentes.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOption>
#include <QAbstractItemView>
#include <QToolButton>
#include <algorithm>
#include <memory>

using namespace explorador;
using vcl::MarcaTag;
using vcl::SetTag;
using vcl::Tag;

// Set by DialogoArchivo for the lifetime of its dialog; both the deleter there and the destructor
// reset it to null.
TfDlgExplorador* fDlgExplorador = nullptr;

// Pins the caption strip height used in layout to the styled form's bar height, so resizeEvent and
// the bar agree.
static_assert(TfDlgExplorador::AltoTitulo == ui::TscStyledForm::AltoBarra);

namespace {

// Makes a flat tool button with an icon from the dialog's resources; it takes focus by Tab but not
// by click.
QToolButton* BotonHerramienta(QWidget* padre, const char* nombre, const QString& imagen, QSize icono) {
    auto* b = new QToolButton(padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setIcon(Imagen(imagen));
    b->setIconSize(icono);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// Reads the dialog's style sheet from the resources; when the resource cannot be opened the dialog
// gets an empty sheet.
QString HojaDeEstilo() {
    QFile hoja(QStringLiteral(":/explorador/DlgExplorador.qss"));
    return hoja.open(QIODevice::ReadOnly) ? QString::fromUtf8(hoja.readAll()) : QString();
}

}  // namespace

TfDlgExplorador::TfDlgExplorador(QWidget* propietario)
    : QDialog(propietario, Qt::Dialog | Qt::FramelessWindowHint) {
    // The resources must be registered before the style sheet and the icons below are loaded from
    // them.
    IniciarRecursos();
    setObjectName(QStringLiteral("TfDlgExplorador"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(HojaDeEstilo());
    setSizeGripEnabled(false);
    setMinimumSize(600, 450);

    // The caption bar of the program's windows, with the close button only. It also makes the
    // window frameless and resizable by its edges.
    iconos_ = ui::CrearIconos16x16(this);
    scsfVentana = new ui::TscStyledForm(this);
    scsfVentana->setObjectName(QStringLiteral("scsfVentana"));
    scsfVentana->SetImages(iconos_);
    {
        ui::TscNCButtonItem cerrar;
        // Only the close button is added, so the bar reports it as button 0, which is the
        // BotonCerrar the connection below compares against.
        cerrar.ImageIndex = 7;
        cerrar.Posicion = ui::TscNCButtonItem::Lado::Derecha;
        scsfVentana->AddButton(cerrar);
    }
    // Lets eventFilter see double clicks on the caption bar before the bar handles them.
    scsfVentana->installEventFilter(this);
    pnCliente = new QWidget(this);
    pnCliente->setObjectName(QStringLiteral("pnCliente"));

    // Tool bar.
    scpHerramientas = new QWidget(pnCliente);
    scpHerramientas->setObjectName(QStringLiteral("scpHerramientas"));
    scscbCarpetas = new TComboCarpetas(scpHerramientas);
    scscbCarpetas->setObjectName(QStringLiteral("scscbCarpetas"));
    scbAtras = BotonHerramienta(scpHerramientas, "scbAtras", QStringLiteral("atras"), QSize(20, 20));
    scbArriba = BotonHerramienta(scpHerramientas, "scbArriba", QStringLiteral("arriba"), QSize(20, 20));
    scbVista = BotonHerramienta(scpHerramientas, "scbVista", QStringLiteral("vista"), QSize(30, 20));
    scbPlay = BotonHerramienta(scpHerramientas, "scbPlay", QStringLiteral("reproducir"), QSize(20, 20));
    scbStop = BotonHerramienta(scpHerramientas, "scbStop", QStringLiteral("detener"), QSize(20, 20));

    // The list and the rows below it.
    scslvListaArchivos = new TListaArchivos(pnCliente);
    scslvListaArchivos->setObjectName(QStringLiteral("scslvListaArchivos"));
    scscbCarpetas->SetLista(scslvListaArchivos);
    sclArchivo = new QLabel(pnCliente);
    sclArchivo->setObjectName(QStringLiteral("sclArchivo"));
    sceArchivo = new ui::TscEdit(pnCliente);
    sceArchivo->setObjectName(QStringLiteral("sceArchivo"));
    sclArchivo->setBuddy(sceArchivo);
    sclArchivoTipo = new QLabel(pnCliente);
    sclArchivoTipo->setObjectName(QStringLiteral("sclArchivoTipo"));
    scfcbArchivoTipo = new TComboFiltro(pnCliente);
    scfcbArchivoTipo->setObjectName(QStringLiteral("scfcbArchivoTipo"));
    sclArchivoTipo->setBuddy(scfcbArchivoTipo);
    sclFormato = new QLabel(pnCliente);
    sclFormato->setObjectName(QStringLiteral("sclFormato"));
    sccbArchivoFormato = new QComboBox(pnCliente);
    sccbArchivoFormato->setObjectName(QStringLiteral("sccbArchivoFormato"));
    // The WAV format row starts hidden and empty-selected. MostrarFilaFormato shows it, and index
    // -1 stays the result when it is never shown.
    sccbArchivoFormato->addItems(NombresFormatoWav());
    sccbArchivoFormato->setMaxVisibleItems(18);
    sccbArchivoFormato->setCurrentIndex(-1);
    sclFormato->setBuddy(sccbArchivoFormato);
    sclFormato->hide();
    sccbArchivoFormato->hide();
    scbOK = new QPushButton(pnCliente);
    scbOK->setObjectName(QStringLiteral("scbOK"));
    scbCancelar = new QPushButton(pnCliente);
    scbCancelar->setObjectName(QStringLiteral("scbCancelar"));
    for (QLabel* l : {sclArchivo, sclArchivoTipo, sclFormato}) l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    mpSonidos = new TReproductor(this);
    mpSonidos->setObjectName(QStringLiteral("mpSonidos"));
    QList<QIcon> vistas;
    for (int i = 0; i < 8; ++i) vistas << Imagen(QStringLiteral("vista%1").arg(i));
    scGalleryMenu1 = new TMenuVistas(vistas, 4, this);
    scGalleryMenu1->setObjectName(QStringLiteral("scGalleryMenu1"));

    // Places in a client area of the design's size, and the edges each control keeps.
    Anclar(scpHerramientas, QRect(0, 0, 584, 31), akLeft | akTop | akRight);
    Anclar(scscbCarpetas, QRect(17, 4, 300, 24), akLeft | akTop);
    Anclar(scbAtras, QRect(330, 2, 27, 27), akLeft | akTop);
    Anclar(scbArriba, QRect(357, 2, 27, 27), akLeft | akTop);
    Anclar(scbVista, QRect(384, 2, 41, 27), akLeft | akTop);
    Anclar(scbPlay, QRect(514, 2, 27, 27), akRight | akTop);
    Anclar(scbStop, QRect(541, 2, 27, 27), akRight | akTop);
    Anclar(scslvListaArchivos, QRect(16, 40, 553, 275), akLeft | akTop | akRight | akBottom);
    Anclar(sclArchivo, QRect(20, 334, 104, 26), akLeft | akBottom);
    Anclar(sceArchivo, QRect(128, 334, 329, 26), akLeft | akRight | akBottom);
    Anclar(sclArchivoTipo, QRect(20, 371, 104, 26), akLeft | akBottom);
    Anclar(scfcbArchivoTipo, QRect(128, 371, 329, 26), akLeft | akRight | akBottom);
    Anclar(sclFormato, QRect(20, 395, 104, 26), akLeft | akBottom);
    Anclar(sccbArchivoFormato, QRect(128, 392, 329, 26), akLeft | akRight | akBottom);
    Anclar(scbOK, QRect(478, 334, 91, 26), akRight | akBottom);
    Anclar(scbCancelar, QRect(478, 371, 91, 26), akRight | akBottom);

    setTabOrder(scscbCarpetas, scbAtras);
    setTabOrder(scbAtras, scbArriba);
    setTabOrder(scbArriba, scbVista);
    setTabOrder(scbVista, scbPlay);
    setTabOrder(scbPlay, scbStop);
    // The list's current view widget is the one in the tab chain, so switching views may change
    // which widget follows Stop.
    setTabOrder(scbStop, scslvListaArchivos->VistaActual());
    setTabOrder(scslvListaArchivos->VistaActual(), sceArchivo);
    setTabOrder(sceArchivo, scfcbArchivoTipo);
    setTabOrder(scfcbArchivoTipo, sccbArchivoFormato);
    setTabOrder(sccbArchivoFormato, scbOK);
    setTabOrder(scbOK, scbCancelar);

    connect(scsfVentana, &ui::TscStyledForm::OnButtonClick, this, [this](int boton) {
        // The close button gives the same result, 2, as Cancel.
        if (boton == BotonCerrar) done(2);
    });
    connect(scbAtras, &QToolButton::clicked, this, &TfDlgExplorador::scbAtrasClick);
    connect(scbArriba, &QToolButton::clicked, this, &TfDlgExplorador::scbArribaClick);
    connect(scbVista, &QToolButton::clicked, this, &TfDlgExplorador::scbVistaClick);
    connect(scbPlay, &QToolButton::clicked, this, &TfDlgExplorador::scbPlayClick);
    connect(scbStop, &QToolButton::clicked, this, &TfDlgExplorador::scbStopClick);
    connect(scbOK, &QPushButton::clicked, this, &TfDlgExplorador::scbOKClick);
    connect(scbCancelar, &QPushButton::clicked, this, [this] { done(2); });
    // These handlers are the only path from the list to the name field and the OK check.
    connect(scslvListaArchivos, &TListaArchivos::Change, this, &TfDlgExplorador::scslvListaArchivosChange);
    connect(scslvListaArchivos, &TListaArchivos::DblClick, this, &TfDlgExplorador::scslvListaArchivosDblClick);
    connect(scslvListaArchivos, &TListaArchivos::MouseUp, this, &TfDlgExplorador::scslvListaArchivosMouseUp);
    connect(scslvListaArchivos, &TListaArchivos::KeyPress, this, &TfDlgExplorador::scslvListaArchivosKeyPress);
    connect(sceArchivo, &QLineEdit::returnPressed, this, &TfDlgExplorador::sceArchivoKeyPress);
    connect(scfcbArchivoTipo, &TComboFiltro::Change, this, &TfDlgExplorador::scfcbArchivoTipoChange);
    connect(scGalleryMenu1, &TMenuVistas::ItemClick, this, &TfDlgExplorador::scGalleryMenu1ItemClick);
    connect(mpSonidos, &TReproductor::Notify, this, &TfDlgExplorador::mpSonidosNotify);

    // Makes the window 600x451 on opening: the design client plus the 8-pixel frame on three sides
    // and the 32-pixel caption.
    resize(AnchoCliente + 2 * Borde, AltoCliente + AltoTitulo + Borde);
    // FormCreate connects PathChanged only here, so folders set before this point are not
    // recorded; FormActivate records the opening folder later.
    FormCreate();
}

TfDlgExplorador::~TfDlgExplorador() {
    // Clears the global only if it still points at this dialog, so another dialog's pointer is
    // left alone.
    if (fDlgExplorador == this) fDlgExplorador = nullptr;
}

// ---- Layout ----

void TfDlgExplorador::Anclar(QWidget* control, const QRect& diseno, int anclas) {
    // Entries are never removed. AnclaDe returns a pointer into this list, which stays valid only
    // while no entry is added.
    anclas_.append({control, diseno, anclas});
}

// Linear search; returns null for a control that was never anchored, and the callers here
// dereference the result directly.
TfDlgExplorador::tAncla* TfDlgExplorador::AnclaDe(QWidget* control) {
    for (tAncla& a : anclas_)
        if (a.Control == control) return &a;
    return nullptr;
}

// dw and dh are the client area's growth over the design size. For example, a client 100 pixels
// wider gives the list a width of 553+100 and moves Play from 514 to 614.
void TfDlgExplorador::Colocar() {
    const int dw = pnCliente->width() - AnchoCliente;
    const int dh = pnCliente->height() - AltoCliente;
    for (const tAncla& a : anclas_) {
        QRect r = a.Diseno;
        if (a.Anclas & akRight) {
            if (a.Anclas & akLeft) r.setWidth(r.width() + dw);
            else r.moveLeft(r.left() + dw);
        }
        if (a.Anclas & akBottom) {
            if (a.Anclas & akTop) r.setHeight(r.height() + dh);
            else r.moveTop(r.top() + dh);
        }
        a.Control->setGeometry(r);
    }
    // A dialog narrower than its design (a small screen, a large scale) would push Play and
    // Stop over the view button: the folder chooser gives up the width instead.
    const int falta = scbVista->geometry().right() + 4 - scbPlay->x();
    if (falta > 0) {
        // The chooser never gets narrower than 60 pixels, so a very narrow dialog can still
        // overlap.
        scscbCarpetas->resize(std::max(60, scscbCarpetas->width() - falta), scscbCarpetas->height());
        const int desplazamiento = AnclaDe(scscbCarpetas)->Diseno.width() - scscbCarpetas->width();
        for (QWidget* boton : {scbAtras, scbArriba, scbVista})
            boton->move(AnclaDe(boton)->Diseno.x() - desplazamiento, boton->y());
    }
}

// Rewrites the design rectangles and then calls Colocar; it must run after the label texts are
// set, which is why FormActivate and MostrarFilaFormato call it.
void TfDlgExplorador::AjustarEtiquetas() {
    // The fields start at 128 pixels; a longer label text moves them right so that it fits.
    int ancho = 0;
    for (QLabel* l : {sclArchivo, sclArchivoTipo, sclFormato})
        if (l->isVisibleTo(this) || l != sclFormato) ancho = std::max(ancho, l->sizeHint().width());
    // The width is the label's left edge (20) plus the widest text plus an 8-pixel gap. For
    // example, a 130-pixel text gives 158, and texts up to 100 pixels keep the design's 128.
    const int izquierda = std::max(128, 20 + ancho + 8);
    // Label width is izquierda-24. With izquierda 128 that gives 104, the design width, so the
    // label ends 4 pixels before the field.
    for (QLabel* l : {sclArchivo, sclArchivoTipo, sclFormato}) AnclaDe(l)->Diseno.setWidth(izquierda - 24);
    for (QWidget* campo : {static_cast<QWidget*>(sceArchivo), static_cast<QWidget*>(scfcbArchivoTipo),
                           static_cast<QWidget*>(sccbArchivoFormato)}) {
        QRect& r = AnclaDe(campo)->Diseno;
        r.setLeft(izquierda);
        // Fields keep their right edge at 456 and only their left edge moves, so a longer label
        // narrows them.
        r.setRight(456);
    }
    Colocar();
}

void TfDlgExplorador::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    scsfVentana->setGeometry(0, 0, width(), AltoTitulo);
    // The client area sits under the caption strip, inset by Borde on the left, right and bottom.
    pnCliente->setGeometry(Borde, AltoTitulo, width() - 2 * Borde, height() - AltoTitulo - Borde);
    Colocar();
}

void TfDlgExplorador::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOption o;
    o.initFrom(this);
    // Draws the style-sheet background itself, because overriding paintEvent replaces QDialog's
    // own painting.
    style()->drawPrimitive(QStyle::PE_Widget, &o, &p, this);
    p.setPen(QColor(0xe4, 0x8f, 0xbd));
    p.setBrush(Qt::NoBrush);
    // Shrunk by one pixel so the 1-pixel frame's right and bottom lines fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Only sets the window title; the caption strip is expected to show it, since Caption reads the
// text back from the strip.
void TfDlgExplorador::SetCaption(const QString& texto) {
    setWindowTitle(texto);
}

QString TfDlgExplorador::Caption() const {
    return scsfVentana->Caption();
}

bool TfDlgExplorador::eventFilter(QObject* objeto, QEvent* e) {
    // A double click on the caption closes the dialog within 20 pixels of its top-left corner
    // (as the main window's message hook does for every window) and is otherwise ignored: the
    // dialog is not maximised from its caption.
    if (objeto == scsfVentana && e->type() == QEvent::MouseButtonDblClick) {
        auto* raton = static_cast<QMouseEvent*>(e);
        // The click position is taken relative to the window's outer top-left corner, not the
        // bar's.
        const QPoint p = raton->globalPosition().toPoint() - frameGeometry().topLeft();
        if (raton->button() == Qt::LeftButton && p.x() <= 20 && p.y() <= 20) done(2);
        // Every double click on the bar is consumed, including right-button ones and those outside
        // the corner.
        return true;
    }
    return QDialog::eventFilter(objeto, e);
}

void TfDlgExplorador::SetEditMenu(QMenu* menu) {
    // The menu is only referenced; the lambda re-checks pmEdicion_ when it fires, so a later null
    // call disables it.
    pmEdicion_ = menu;
    if (!menu) {
        sceArchivo->setContextMenuPolicy(Qt::DefaultContextMenu);
        return;
    }
    sceArchivo->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sceArchivo, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        if (!pmEdicion_) return;
        sceArchivo->setFocus(Qt::PopupFocusReason);
        // The menu's handlers are meant to find the target edit through this property.
        pmEdicion_->setProperty("PopupComponent", QVariant::fromValue<QObject*>(sceArchivo));
        pmEdicion_->exec(sceArchivo->mapToGlobal(p));
    });
}

void TfDlgExplorador::MostrarFilaFormato(int formato) {
    // The list loses 38 pixels and the name and type rows move up 38. For example, the type box
    // goes from 371 to 333, and the format box is placed at 333+37 = 370.
    AnclaDe(scslvListaArchivos)->Diseno.setHeight(AnclaDe(scslvListaArchivos)->Diseno.height() - 38);
    for (QWidget* c : {static_cast<QWidget*>(sclArchivo), static_cast<QWidget*>(sceArchivo),
                       static_cast<QWidget*>(sclArchivoTipo), static_cast<QWidget*>(scfcbArchivoTipo)})
        AnclaDe(c)->Diseno.translate(0, -38);
    AnclaDe(sclFormato)->Diseno.moveTop(AnclaDe(sclArchivoTipo)->Diseno.top() + 37);
    AnclaDe(sccbArchivoFormato)->Diseno.moveTop(AnclaDe(scfcbArchivoTipo)->Diseno.top() + 37);
    sclFormato->setText(TextoIdioma(QStringLiteral("DlgFileWavFormat")));
    sclFormato->show();
    // Out-of-range indices, including -1, leave the box with nothing selected.
    sccbArchivoFormato->setCurrentIndex(formato >= 0 && formato < sccbArchivoFormato->count() ? formato : -1);
    sccbArchivoFormato->show();
    AjustarEtiquetas();
}

// ---- Creation, activation, closing ----

void TfDlgExplorador::FormCreate() {
    // Starts with empty history and recording enabled; the first entry comes from FormActivate.
    Historia.clear();
    DetenerHistoria = false;
    connect(scslvListaArchivos, &TListaArchivos::PathChanged, this, &TfDlgExplorador::scslvListaArchivosPathChanged);
    sceArchivo->setFocus();
}

bool TfDlgExplorador::event(QEvent* e) {
    // The folder shown at opening is recorded at the first activation; a platform that never
    // activates the window records it when the window is first shown.
    if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show) FormActivate();
    return QDialog::event(e);
}

void TfDlgExplorador::FormActivate() {
    // The dialog's tag doubles as an "already activated" mark, so the labels are fitted and the
    // opening folder recorded just once.
    if (Tag(this) != 0) return;
    SetTag(this, MarcaTag);
    AjustarEtiquetas();
    scslvListaArchivosPathChanged();
}

void TfDlgExplorador::FormClose() {
    Historia.clear();
    scbStopClick();
}

void TfDlgExplorador::done(int resultado) {
    // cerrado_ makes FormClose run once, even though Cancel, Esc, the close button and OK each
    // call done.
    if (!cerrado_) {
        cerrado_ = true;
        FormClose();
    }
    QDialog::done(resultado);
}

void TfDlgExplorador::reject() {
    // Esc and closing the window give Cancel's result.
    done(2);
}

// ---- History, Back and Up ----

void TfDlgExplorador::scslvListaArchivosPathChanged() {
    // After closing, path changes no longer touch the history.
    if (DetenerHistoria || cerrado_) return;
    const QString carpeta = scslvListaArchivos->GetSelectedPath();
    // A repeat of the last folder is not recorded. For example, re-entering B after [A, B] leaves
    // [A, B].
    if (!Historia.isEmpty() && Historia.last() == carpeta) return;
    Historia.append(carpeta);
}

void TfDlgExplorador::scbAtrasClick() {
    // Back needs a folder before the current one. With [A, B, C] it shows B and leaves [A, B].
    if (Historia.size() <= 1) return;
    // While set, any PathChanged raised by the navigation below is not recorded, so Back does not
    // push the folder it returns to.
    DetenerHistoria = true;
    scslvListaArchivos->TreeUpdate(Historia.at(Historia.size() - 2));
    Historia.removeLast();
    DetenerHistoria = false;
}

void TfDlgExplorador::scbArribaClick() {
    // Up is handled entirely by the list.
    scslvListaArchivos->Back();
}

// ---- The list ----

void TfDlgExplorador::scslvListaArchivosChange() {
    const QString archivo = scslvListaArchivos->GetSelectedFile();
    // Selecting a folder or nothing leaves the name field as it was.
    if (!archivo.isEmpty()) sceArchivo->setText(QFileInfo(archivo).fileName());
}

void TfDlgExplorador::scslvListaArchivosDblClick() {
    if (scslvListaArchivos->HaySeleccion() && scslvListaArchivos->SelectedCaption() == sceArchivo->text())
        SetTag(scslvListaArchivos, MarcaTag);
}

void TfDlgExplorador::scslvListaArchivosMouseUp() {
    // Only the release right after a marked double click runs OK, and the mark is cleared first so
    // later releases do nothing.
    if (Tag(scslvListaArchivos) != MarcaTag) return;
    SetTag(scslvListaArchivos, 0);
    scbOKClick();
}

void TfDlgExplorador::scslvListaArchivosKeyPress(int caracter) {
    // 13 is the carriage return of Enter; it confirms only while a file, not a folder, is
    // selected.
    if (caracter == 13 && !scslvListaArchivos->GetSelectedFile().isEmpty()) scbOKClick();
}

// ---- Name field and type box ----

void TfDlgExplorador::sceArchivoKeyPress() {
    const QString texto = sceArchivo->text();
    // A pattern typed into the name field becomes the list's mask instead of being checked as a
    // name.
    if (texto.contains(QLatin1Char('*'))) {
        scslvListaArchivos->SetMask(texto);
        return;
    }
    if (texto.contains(QLatin1Char('/'))) {
        // A typed folder, absolute or relative to the folder shown; anything else is ignored.
        const QString ruta = QDir(scslvListaArchivos->GetSelectedPath()).absoluteFilePath(texto);
        if (QFileInfo(ruta).isDir()) scslvListaArchivos->SetPath(ruta);
        return;
    }
    scbOKClick();
}

void TfDlgExplorador::scfcbArchivoTipoChange() {
    scslvListaArchivos->SetMask(scfcbArchivoTipo->CurrentMask());
}

// ---- The OK check ----

void TfDlgExplorador::scbOKClick() {
    // The selected type's mask is passed to the helpers that complete and validate the name.
    const QString mascara = scfcbArchivoTipo->CurrentMask();
    QString nombre = sceArchivo->text();
    // The name is taken from the folder shown: "sub/take.wav" is a file in its sub-folder
    // "sub". An absolute path would not follow the folder shown, and a name ending in "/"
    // is a folder: both are refused as they stand.
    if (!NombreRelativo(nombre)) return;
    const QString completo = CompletarNombre(nombre, mascara);
    // The completed name is written back to the field, because DialogoArchivo builds the result
    // path from the field's text.
    if (completo != nombre) {
        sceArchivo->setText(completo);
        nombre = completo;
    }
    if (!NombreValido(nombre, mascara)) return;
    const QFileInfo destino(RutaResultado(scslvListaArchivos->GetSelectedPath(), nombre));
    // Tag 1 on OK marks save mode, set by DialogoArchivo for any Modo other than "ABRIR".
    if (Tag(scbOK) == 1) {
        // The file can be written only into a folder that exists, and not over a folder.
        if (destino.isDir() || !QFileInfo(destino.path()).isDir()) return;
        done(1);
    } else if (destino.isFile()) {
        done(1);
    }
}

// ---- Preview ----

void TfDlgExplorador::scbPlayClick() {
    const QString archivo = scslvListaArchivos->GetSelectedFile();
    static const QStringList sonidos = {QStringLiteral(".MID"), QStringLiteral(".MP3"), QStringLiteral(".WAV"),
                                        QStringLiteral(".WMA")};
    // The extension is compared upper-cased, so "take.wav" matches ".WAV"; the file must also
    // exist.
    if (!sonidos.contains(ExtensionNombre(archivo).toUpper()) || !QFileInfo(archivo).isFile()) return;
    try {
        // Closing first lets a second Play switch to the newly selected file.
        mpSonidos->Close();
        mpSonidos->SetFileName(archivo);
        mpSonidos->Open();
        mpSonidos->Play();
    } catch (...) {
        // The preview is optional: whatever it cannot play stays silent.
    }
}

void TfDlgExplorador::scbStopClick() {
    try {
        mpSonidos->Stop();
        // Also called from FormClose, so closing the dialog always stops any preview.
        mpSonidos->Close();
    } catch (...) {
    }
}

void TfDlgExplorador::mpSonidosNotify() {
    // Only the end of the media closes the player; loading and starting report here too.
    try {
        // The end is detected either by the player's own flag or by the position reaching a known,
        // non-zero length.
        if (mpSonidos->AlFinal() || (mpSonidos->Length() > 0 && mpSonidos->Position() >= mpSonidos->Length()))
            mpSonidos->Close();
    } catch (...) {
    }
}

// ---- View menu ----

void TfDlgExplorador::scbVistaClick() {
    // Opens the menu just under the view button's bottom-left corner.
    scGalleryMenu1->popup(scbVista->mapToGlobal(QPoint(0, scbVista->height())));
}

void TfDlgExplorador::scGalleryMenu1ItemClick(int indice) {
    static const TViewStyle estilos[] = {vsList, vsReport, vsSmallIcon, vsIcon};
    if (indice >= 0 && indice <= 3) {
        // Plain icon view (3) turns thumbnails off but keeps their current size.
        if (indice == 3)
            scslvListaArchivos->SetThumbnailOptions(false, scslvListaArchivos->ThumbnailSize());
        scslvListaArchivos->SetViewStyle(estilos[indice]);
    } else if (indice >= 4 && indice <= 7) {
        static const int lados[] = {48, 96, 128, 256};
        // Entries 4 to 7 are thumbnail sizes in icon view. For example, entry 5 gives 96-pixel
        // thumbnails.
        scslvListaArchivos->SetThumbnailOptions(true, lados[indice - 4]);
        scslvListaArchivos->SetViewStyle(vsIcon);
    } else {
        // Any other index changes nothing and skips the refresh.
        return;
    }
    scslvListaArchivos->UpdateThumbnails();
    scslvListaArchivos->update();
}

// ---- DialogoArchivo ----

tExploradorResultado DialogoArchivo(const QString& Modo, const QString& Archivo, const QString& Filtro,
                                    const QString& Carpeta, int Ancho, int Alto, int FormatoWav, bool Reproducir,
                                    QWidget* Dueno, QMenu* pmEdicion) {
    // Clears the global before deleting, so nothing can reach the dialog through it during
    // destruction.
    struct Liberar {
        void operator()(TfDlgExplorador* d) const {
            fDlgExplorador = nullptr;
            delete d;
        }
    };
    std::unique_ptr<TfDlgExplorador, Liberar> dlg(new TfDlgExplorador(Dueno));
    fDlgExplorador = dlg.get();
    dlg->SetEditMenu(pmEdicion);

    const QString separador = QStringLiteral("  .:.  ");
    if (Modo == QLatin1String("ABRIR")) {
        dlg->SetCaption(NombrePrograma + separador + TextoIdioma(QStringLiteral("DlgOpenFile")));
        dlg->scbOK->setText(TextoIdioma(QStringLiteral("DlgOpen")));
    } else {
        dlg->SetCaption(NombrePrograma + separador + TextoIdioma(QStringLiteral("DlgSaveFile")));
        dlg->scbOK->setText(TextoIdioma(QStringLiteral("DlgSave")));
        // Marks save mode for scbOKClick.
        SetTag(dlg->scbOK, 1);
    }

    // An empty or missing start folder leaves the list at whatever folder it starts in.
    if (!Carpeta.isEmpty() && QFileInfo(Carpeta).isDir()) dlg->scslvListaArchivos->SetPath(Carpeta);

    dlg->sclArchivo->setText(TextoIdioma(QStringLiteral("DlgFile")));
    dlg->sceArchivo->setText(Archivo);
    dlg->sclArchivoTipo->setText(TextoIdioma(QStringLiteral("DlgFileTypes")));
    // SetFilter raises Change, so the list's mask follows the first filter entry before the dialog
    // is shown.
    dlg->scfcbArchivoTipo->SetFilter(Filtro);
    dlg->scbCancelar->setText(TextoIdioma(QStringLiteral("DlgCancel")));

    const QScreen* pantalla = QGuiApplication::primaryScreen();
    // Without a primary screen the size is fitted to a 1024x768 area.
    const QSize area = pantalla ? pantalla->availableGeometry().size() : QSize(1024, 768);
    dlg->resize(TamanoDialogo(Ancho, Alto, area, dlg->minimumSize()));

    // Runs after the resize, so the shifted rows are laid out for the final size.
    if (FormatoWav != -1) dlg->MostrarFilaFormato(FormatoWav);

    CentrarVentana(dlg.get(), Dueno);

    if (!Reproducir) {
        dlg->scbPlay->hide();
        dlg->scbStop->hide();
    }

    tExploradorResultado r;
    r.Resultado = dlg->exec();
    // Filled in even on Cancel; callers should check Resultado before using it.
    r.Archivo = RutaResultado(dlg->scslvListaArchivos->GetSelectedPath(), dlg->sceArchivo->text());
    r.Formato = dlg->sccbArchivoFormato->currentIndex();
    r.Ancho = dlg->width();
    r.Alto = dlg->height();
    return r;
}
