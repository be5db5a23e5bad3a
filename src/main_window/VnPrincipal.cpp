// TfVnPrincipal: creation, closing, resizing and the minimum size.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/QeFuncionesControles.h"
#include "app/Ventanas.h"
#include "platform/ui/Eventos.h"
#include "platform/ui/Hint.h"
#include "platform/vcl/Aplicacion.h"
#include "platform/vcl/Componentes.h"
#include "platform/vcl/Excepciones.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

TfVnPrincipal* fVnPrincipal = nullptr;

TfVnPrincipal::TfVnPrincipal(QWidget* parent) : QWidget(parent) {
    fVnPrincipal = this;
    // The application events: from here on every exception that reaches the event loop and
    // every event of the program's windows pass through this window's handlers.
    if (auto* app = vcl::TAplicacion::Instancia())
        app->SetManejadorExcepcion([this](const QString& mensaje) { aeEventosException(mensaje); });
    qApp->installEventFilter(this);
    ui::TscHint::Instalar();

    Disenar();
    ConectarEventos();
    try {
        FormCreate();
        creado_ = true;
    } catch (...) {
        if (auto* app = vcl::TAplicacion::Instancia()) app->ManejarExcepcion(std::current_exception());
        else throw;
    }
}

TfVnPrincipal::~TfVnPrincipal() {
    qApp->removeEventFilter(this);
    if (auto* app = vcl::TAplicacion::Instancia()) app->SetManejadorExcepcion(nullptr);
    if (fVnPrincipal == this) fVnPrincipal = nullptr;
}

// The window's layout: the caption bar on top, the page control filling the rest.
void TfVnPrincipal::ColocarCliente() {
    const int alto = ui::TscStyledForm::AltoBarra;
    scsfVentana->setGeometry(0, 0, width(), alto);
    scpcSecciones->setGeometry(0, alto, width(), qMax(0, height() - alto));
}

void TfVnPrincipal::FormCreate() {
    // 1. The main page, set directly: no event, no transition.
    scpcSecciones->SetActivePage(sctsPrincipal);
    // 2. No tabs: only the program changes the sections.
    scpcSecciones->SetHideTabs(true);
    // 3. The caption-bar buttons show their pictures only.
    for (int i = 0; i < scsfVentana->ButtonCount(); ++i) scsfVentana->SetButtonCaption(i, QString());
    // 4. The sentence-skip buttons stacked on the Speak button.
    scbAnterior->move(scbHablar->x(), scbHablar->y());
    scbSiguiente->move(scbHablar->x(), scbHablar->y() + scbAnterior->height() - 1);
    // 5. The page transition.
    seaPageControl.SetEffect(QStringLiteral("[ MANUAL ] - Push"));
    seaPageControl.SetTime(150);
    // 6. The hand cursors: the program's own pictures stand for crHandPoint, crDrag,
    //    crMultiDrag and crNoDrop wherever ui::Cursor gives them; nothing to install.
    // 7. The settings file.
    CrearConfigSiFalta();
    // 8.-11. Language list, flags, list pages; the chooser's change loads the texts.
    CargarListaIdiomas();
    // 12. The list-page tabs show the flags scaled to 28 x 20.
    scgpvilIconos20x14->SetSourceImageList(ilIdiomas);
    // 13. The remembered size. Window and minimum size never exceed the work area: a size
    //     brought from a larger screen, or a large scale, would put the caption bar out of reach.
    QScreen* pantalla = QGuiApplication::primaryScreen();
    const QRect area = pantalla ? pantalla->availableGeometry() : QRect(0, 0, AnchoMinimo, AltoMinimo);
    setMinimumSize(QSize(AnchoMinimo, AltoMinimo).boundedTo(area.size()));
    QSize tamano = size();
    AbrirConfig();
    if (Config->ReadBool(SeccionConfig, QStringLiteral("WinSize"), true))
        tamano = QSize(Config->ReadInteger(SeccionConfig, QStringLiteral("WinSizeW"), 500),
                       Config->ReadInteger(SeccionConfig, QStringLiteral("WinSizeH"), 500));
    resize(TamanoEnArea(tamano, minimumSize(), area.size()));
    // A hidden window gets its resize event only when shown; the size is taken now.
    if (!isVisible()) {
        ColocarCliente();
        FormResize();
    }
    // 14. Centred on the screen, whatever the setting says, and wholly inside the work area.
    if (pantalla) move(CentradaEnPantalla(size(), pantalla->geometry(), area).topLeft());
    // 15.-19. Speech: event interests, the voices, the remembered voice values and the voice
    //         menu (Config still open).
    CrearMenuVoces();
    // 20.
    CerrarConfig();
    // 22. The about page's fixed texts: copyright line and web-link caption.
    EscribirCopyright();
    // 23. The progress text takes the place of the memo heading.
    lTextoProceso->move(lTexto->x(), lTextoProceso->y());
    // 24. The rating page's state message is centred.
    sclValorGeneralMsg->setAlignment(Qt::AlignCenter);
    // 25. The retry button stands where the send button does.
    scbValorReintentar->move(scbValorEnviar->x(), scbValorReintentar->y());
    // 26. The bars start empty.
    for (int k = 1; k <= 5; ++k) iValorVotosBarraNIVEL[k]->resize(0, iValorVotosBarraNIVEL[k]->height());
    // 27.-30. Rating page start-up: start positions, MiValoracion from Config.kvz, the user's
    //         title and stars.
    IniciarValoracion();
    // 31. The options page: the four boxes and the replacement lists.
    CargarConfig();
    // 32. Files can be dropped on the main page.
    sctsPrincipal->setAcceptDrops(true);
}

void TfVnPrincipal::FormClose() {
    // 1. After the exception handler: no question, no writing.
    if (NoProcesarCerrado) return;
    // 2. Pending option changes: the question may cancel the close (silent abort).
    if (scbAceptar->isVisible()) PreguntarGuardarConfig();
    // 3. The six keys, written on every close that gets this far.
    AbrirConfig();
    try {
        Config->WriteString(SeccionConfig, QStringLiteral("Voice"), VozSeleccionada.Descripcion);
        Config->WriteInteger(SeccionConfig, QStringLiteral("VoiceVolume"), int(scgpdVolumen->Value()));
        Config->WriteInteger(SeccionConfig, QStringLiteral("VoiceSpeed"), int(scgpsVelocidad->Value()));
        Config->WriteInteger(SeccionConfig, QStringLiteral("VoicePitch"), int(scgpsTono->Value()));
        Config->WriteInteger(SeccionConfig, QStringLiteral("WinSizeW"), VentanaAncho);
        Config->WriteInteger(SeccionConfig, QStringLiteral("WinSizeH"), VentanaAlto);
    } catch (...) {
        CerrarConfig();
        throw;
    }
    CerrarConfig();
    // 4. The language texts go; the program ends.
    delete TextosIdioma;
    TextosIdioma = nullptr;
}

void TfVnPrincipal::FormResize() {
    if (isMaximized()) {
        scsfVentana->SetButtonImageIndex(2, 6);
        scsfVentana->SetButtonHint(2, TextoIdioma(QStringLiteral("WindowRes")));
    } else {
        scsfVentana->SetButtonImageIndex(2, 5);
        scsfVentana->SetButtonHint(2, TextoIdioma(QStringLiteral("WindowMax")));
        VentanaAncho = width();
        VentanaAlto = height();
    }
    // The rating page's groups stay centred.
    const int l = (sctsValora->width() - scgbValorGeneral->width()) / 2;
    scgbValorGeneral->move(l, scgbValorGeneral->y());
    scpValorTapa1->move(l + 160, scpValorTapa1->y());
    scgplValorGeneral->move(l, scgplValorGeneral->y());
    scgplValorUsuario->move(l, scgplValorUsuario->y());
    scgbValorUsuario->move(l, scgbValorUsuario->y());
}

void TfVnPrincipal::closeEvent(QCloseEvent* evento) {
    try {
        FormClose();
        evento->accept();
    } catch (const vcl::EAbort&) {
        evento->ignore();
    } catch (...) {
        // Any other failure is the exception handler's; the close ends with the program.
        evento->ignore();
        if (auto* app = vcl::TAplicacion::Instancia()) app->ManejarExcepcion(std::current_exception());
    }
}

void TfVnPrincipal::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    ColocarCliente();
    // The pages get their size from the page control at once, so that FormResize measures the
    // rating page as it now is.
    sctsValora->resize(scpcSecciones->PageRect().size());
    FormResize();
}

void TfVnPrincipal::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::WindowStateChange) FormResize();
}
