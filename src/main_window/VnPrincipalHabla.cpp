// TfVnPrincipal: speaking. The speech buttons, the speaking state of the main page, and the
// engine's events: the spoken word selected in the memo, the level meter, the end of a speech.
// The handlers of the voices, the value controls, the demonstration and the export are bound
// here too (ConectarHabla), each kept in a file of its own.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/Ventanas.h"
#include "platform/ui/Eventos.h"
#include "platform/ui/Imagenes.h"
#include "platform/vcl/Componentes.h"
#include "speech/Habla.h"
#include "speech/HablaEstado.h"
#include "speech/HablaMedidor.h"
#include "speech/Voces.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

namespace {

// The style of a menu that scrolls when it is taller than the screen.
class MenuDesplazable : public QProxyStyle {
public:
    MenuDesplazable() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* control,
                  QStyleHintReturn* retorno) const override {
        if (hint == SH_Menu_Scrollable) return 1;
        return QProxyStyle::styleHint(hint, opcion, control, retorno);
    }
};

// Puts the main page into the speaking state, in the order Speak sets the controls.
void EntrarHablando(TfVnPrincipal* v) {
    const tControlesHabla c = ControlesHabla(tEstadoHabla::Hablando);
    v->sctsPrincipal->setAcceptDrops(c.AceptaArchivos);
    v->scbVoz->setEnabled(c.VozHabilitado);
    v->scbAnterior->setVisible(c.SaltosVisibles);
    v->scbSiguiente->setVisible(c.SaltosVisibles);
    v->scbHablar->setVisible(c.HablarVisible);
    v->scbDetener->setEnabled(c.DetenerHabilitado);
    v->scbPausar->setEnabled(c.PausarHabilitado);
    for (QWidget* b : {v->scbGuardar, v->scbNuevo, v->scbImportar}) b->setEnabled(c.ArchivoHabilitado);
    v->sctsPrincipal->setFocus(Qt::OtherFocusReason);
    ui::SetCursor(v->mTexto, c.MemoBloqueado ? ui::TCursor::crNo : ui::TCursor::crDefault);
    v->scbTextoAyuda->setEnabled(c.TextoAyudaHabilitado);
    v->scgpdVolumen->setEnabled(c.ValoresHabilitados);
    v->scgpdVolumen->SetFillColor(c.RellenoVolumen);
    v->scgpsVelocidad->setEnabled(c.ValoresHabilitados);
    v->scgpsTono->setEnabled(c.ValoresHabilitados);
}

// Back to the idle state, in the order end of stream sets the controls.
void VolverAReposo(TfVnPrincipal* v) {
    const tControlesHabla c = ControlesHabla(tEstadoHabla::Reposo);
    v->sctsPrincipal->setAcceptDrops(c.AceptaArchivos);
    v->scbVoz->setEnabled(c.VozHabilitado);
    v->scbHablar->setVisible(c.HablarVisible);
    for (QWidget* b : {v->scbAnterior, v->scbSiguiente}) {
        b->setVisible(c.SaltosVisibles);
        b->setEnabled(c.SaltosHabilitados);
    }
    v->scbDetener->setEnabled(c.DetenerHabilitado);
    v->scbPausar->SetDown(c.PausarPulsado);   // no click handler runs
    v->scbPausar->setEnabled(c.PausarHabilitado);
    for (QWidget* b : {v->scbGuardar, v->scbNuevo, v->scbImportar}) b->setEnabled(c.ArchivoHabilitado);
    ui::SetCursor(v->mTexto, c.MemoBloqueado ? ui::TCursor::crNo : ui::TCursor::crDefault);
    v->mTexto->setFocus(Qt::OtherFocusReason);
    v->scbTextoAyuda->setEnabled(c.TextoAyudaHabilitado);
    v->scgpdVolumen->SetFillColor(c.RellenoVolumen);
    v->scgpdVolumen->setEnabled(c.ValoresHabilitados);
    v->scgpsVelocidad->setEnabled(c.ValoresHabilitados);
    v->scgpsTono->setEnabled(c.ValoresHabilitados);
}

void AvisoErrorHabla(QWidget* propietario, const QString& clave, const QString& detalle = QString()) {
    const QString texto = detalle.isEmpty() ? TextoIdioma(clave) : TextoIdioma(clave) + QStringLiteral("\r\n\r\n") + detalle;
    MensajeDlg(texto, mtWarning, mbOK, {TextoIdioma(QStringLiteral("DlgOK"))}, propietario);
}

}  // namespace

void TfVnPrincipal::ConectarHabla() {
    // The voice connects to the engine with the window.
    spvVoz = new platform::SpVoice(this);
    spvVoz->setObjectName(QStringLiteral("spvVoz"));
    QObject* c = &contextoHabla_;
    connect(spvVoz, &platform::SpVoice::Word, c,
            [this](int n, const QVariant& p, int cp, int l) { spvVozWord(n, p, cp, l); });
    connect(spvVoz, &platform::SpVoice::AudioLevel, c,
            [this](int n, const QVariant& p, int a) { spvVozAudioLevel(n, p, a); });
    connect(spvVoz, &platform::SpVoice::EndStream, c, [this](int n, const QVariant& p) { spvVozEndStream(n, p); });
    // Speech that goes on unheard (no sound server, or it went away) is told once per
    // outage; queued, so that the box never opens inside the voice's own event delivery.
    connect(
        spvVoz, &platform::SpVoice::SinSonido, c,
        [this] {
            TextosVoz();
            AvisoErrorHabla(this, QStringLiteral("SpeechNoAudio"));
        },
        Qt::QueuedConnection);
    // Queued as well: the warning never opens inside the voice's event delivery.
    connect(spvVoz, &platform::SpVoice::Rehusada, c, [this](int) { HablaRehusada(); }, Qt::QueuedConnection);
    connect(tiVolumen, &QTimer::timeout, c, [this] { tiVolumenTimer(); });

    // Speech buttons.
    connect(scbHablar, &QAbstractButton::clicked, c, [this] { scbHablarClick(); });
    connect(scbDetener, &QAbstractButton::clicked, c, [this] { scbDetenerClick(); });
    connect(scbPausar, &QAbstractButton::clicked, c, [this] { scbPausarClick(); });
    connect(scbSiguiente, &QAbstractButton::clicked, c, [this] { scbSiguienteClick(); });
    connect(scbAnterior, &QAbstractButton::clicked, c, [this] { scbAnteriorClick(); });

    // The voice button drops down the voice menu.
    scbVoz->setMenu(pmVoz);
    scbVoz->setPopupMode(QToolButton::InstantPopup);
    scbVoz->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0px; }"));
    // A hundred voices and more: one column that scrolls, not columns across the screen.
    auto* desplazable = new MenuDesplazable;
    desplazable->setParent(pmVoz);
    pmVoz->setStyle(desplazable);
    connect(miVoz, &QAction::triggered, c, [this] { miVozClick(miVoz); });

    // Volume dial.
    ui::Eventos* dial = ui::Eventos::De(scgpdVolumen);
    connect(dial, &ui::Eventos::OnEnter, c, [this](QWidget*) { scgpdVolumenEnter(); });
    connect(dial, &ui::Eventos::OnExit, c, [this](QWidget*) { scgpdVolumenExit(); });
    connect(dial, &ui::Eventos::OnMouseLeave, c, [this](QWidget*) { scgpdVolumenExit(); });
    connect(dial, &ui::Eventos::OnMouseDown, c,
            [this](QWidget*, Qt::MouseButton, QPoint) { scgpdVolumenMouseDown(); });
    connect(dial, &ui::Eventos::OnMouseMove, c,
            [this](QWidget*, Qt::MouseButtons, QPoint p) { scgpdVolumenMouseMove(p); });
    connect(dial, &ui::Eventos::OnMouseUp, c,
            [this](QWidget*, Qt::MouseButton, QPoint) { scgpdVolumenMouseUp(); });

    // Rate and pitch sliders.
    for (QWidget* s : {static_cast<QWidget*>(scgpsVelocidad), static_cast<QWidget*>(scgpsTono)}) {
        ui::Eventos* e = ui::Eventos::De(s);
        connect(e, &ui::Eventos::OnEnter, c, [this](QWidget* w) { scgpsVelocidadEnter(w); });
        connect(e, &ui::Eventos::OnMouseEnter, c, [this](QWidget* w) { scgpsVelocidadEnter(w); });
        connect(e, &ui::Eventos::OnExit, c, [this](QWidget* w) { scgpsVelocidadExit(w); });
        connect(e, &ui::Eventos::OnMouseLeave, c, [this](QWidget* w) { scgpsVelocidadMouseLeave(w); });
    }

    // Demonstration and export.
    connect(scbTextoAyuda, &QAbstractButton::clicked, c, [this] { scbTextoAyudaClick(); });
    connect(scbGuardar, &QAbstractButton::clicked, c, [this] { scbGuardarClick(); });
}

void TfVnPrincipal::scbHablarClick() {
    // Without any voice there is nothing to speak with.
    if (!HayVozElegida(VozSeleccionada)) {
        AvisoErrorHabla(this, QStringLiteral("SpeechNoVoice"));
        return;
    }
    // 1.-2. Drops refused, the speaking state.
    EntrarHablando(this);
    // 3. The selection that end of stream puts back.
    InicioSeleccion = mTexto->SelStart();
    LongitudSeleccion = mTexto->SelLength();
    // 4. Text improvement (it may rewrite the memo and move the saved selection).
    MejorarTexto();
    // 5.-7. The markup around the selection or the whole text, prepared and spoken
    // asynchronously; broken speech tags come back as a refusal (HablaRehusada).
    const bool hablado = HablarTexto(mTexto->Text(), mTexto->SelStart(), mTexto->SelLength(), scgpdVolumen->Value(),
                                     scgpsVelocidad->Value(), scgpsTono->Value(),
                                     [this](platform::speech::PrepararHabla p) { spvVoz->SpeakPreparado(std::move(p)); });
    if (!hablado) HablaRehusada();
}

void TfVnPrincipal::HablaRehusada() {
    // Broken speech tags: where in the memo the first fault is.
    const int fallo = PosicionFalloMarcado();
    const QString detalle = fallo < 0 ? QString()
                                      : ReemplazarMarcador(TextoIdioma(QStringLiteral("SpeechErrorAt")),
                                                           QStringLiteral("[POS]"), QString::number(fallo));
    spvVozEndStream(0, QVariant(QString()));
    vcl::ProcessMessages();
    AvisoErrorHabla(this, QStringLiteral("SpeechError"), detalle);
}

void TfVnPrincipal::scbDetenerClick() {
    // The meter only falls while Stop waits for it; its marker goes however Stop ends.
    vcl::SetTag(scgpmVolumen, vcl::MarcaTag);
    struct QuitarMarca {
        QObject* medidor;
        ~QuitarMarca() { vcl::SetTag(medidor, 0); }
    } quitar{scgpmVolumen};

    for (;;) {
        const tPasoDetener paso = PasoDetener(scgpmVolumen->Value(), scbPausar->Down());
        if (paso == tPasoDetener::EsperarMedidor) {
            // The timer lowers the meter; it always runs while the meter reads more than 0.
            if (!tiVolumen->isActive()) tiVolumen->start();
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            continue;
        }
        if (paso == tPasoDetener::ReanudarYPurgar) spvVoz->Resume();
        break;
    }
    spvVoz->Speak(QString(), 2);
    vcl::ProcessMessages();
}

void TfVnPrincipal::scbPausarClick() {
    if (scbPausar->Down()) {
        const bool saltos = ControlesHabla(tEstadoHabla::Pausado).SaltosHabilitados;
        scbAnterior->setEnabled(saltos);
        scbSiguiente->setEnabled(saltos);
        spvVoz->Pause();
    } else {
        spvVoz->Resume();
        const bool saltos = ControlesHabla(tEstadoHabla::Hablando).SaltosHabilitados;
        scbAnterior->setEnabled(saltos);
        scbSiguiente->setEnabled(saltos);
    }
}

void TfVnPrincipal::scbSiguienteClick() {
    spvVoz->Skip(QStringLiteral("Sentence"), 1);
}

void TfVnPrincipal::scbAnteriorClick() {
    spvVoz->Skip(QStringLiteral("Sentence"), -1);
}

void TfVnPrincipal::spvVozWord(int, const QVariant&, int CharacterPosition, int Length) {
    const tSeleccionMemo s = PalabraHablada(CharacterPosition, Length);
    mTexto->SetSelStart(s.Inicio);
    mTexto->SetSelLength(s.Longitud);
}

void TfVnPrincipal::spvVozAudioLevel(int, const QVariant&, int AudioLevel) {
    const std::optional<double> v =
        SubidaMedidor(vcl::Tag(scgpmVolumen), AudioLevel, scgpmVolumen->Value(), scgpmVolumen->MaxValue());
    if (!v) return;
    scgpmVolumen->SetValue(*v);
    // Enabled, not restarted: the meter keeps falling on the timer's beat while it rises.
    if (!tiVolumen->isActive()) tiVolumen->start();
}

void TfVnPrincipal::tiVolumenTimer() {
    tiVolumen->stop();
    const tBajadaMedidor b = BajadaMedidor(scgpmVolumen->Value());
    scgpmVolumen->SetValue(b.Valor);
    if (b.Continuar) tiVolumen->start();
}

void TfVnPrincipal::spvVozEndStream(int, const QVariant&) {
    // 1. The user's selection comes back (scrolled into view).
    const tSeleccionMemo s = SeleccionGuardada();
    mTexto->SetSelStart(s.Inicio);
    mTexto->SetSelLength(s.Longitud);
    // 2.-5. Drops accepted again and the idle state.
    VolverAReposo(this);
    // The voice button's hint tells whether speech is heard (the sound server may have come
    // or gone meanwhile).
    TextosVoz();
}
