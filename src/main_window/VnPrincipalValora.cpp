// TfVnPrincipal: the rating page. The users' statistics are fetched from the maker's web
// server and slide into view; the user picks one to five stars and sends them once per
// program version. The requests, figures, texts and star rules live in src/web; this file
// puts them on the page.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/QeFuncionesControles.h"
#include "app/Ventanas.h"
#include "platform/ui/Eventos.h"
#include "platform/vcl/Componentes.h"
#include "web/ValoracionAnimaciones.h"
#include "web/ValoracionRegistro.h"
#include "web/ValoracionTextos.h"
#include "web/ValoracionWeb.h"

#include <QGuiApplication>

namespace {

// Design height of the two status labels; a longer text makes them taller.
constexpr int kAltoMensaje = 27;

// While a request runs: the options' sub-pages are disabled and the screen shows the hourglass.
// The pending messages run once first, so the status text and the cursor are drawn.
class PeticionEnCurso {
public:
    explicit PeticionEnCurso(QWidget* bloquear) : bloquear_(bloquear) {
        bloquear_->setEnabled(false);
        QGuiApplication::setOverrideCursor(ui::Cursor(ui::TCursor::crHourGlass));
        vcl::ProcessMessages();
    }
    ~PeticionEnCurso() {
        QGuiApplication::restoreOverrideCursor();
        bloquear_->setEnabled(true);
    }
    PeticionEnCurso(const PeticionEnCurso&) = delete;
    PeticionEnCurso& operator=(const PeticionEnCurso&) = delete;

private:
    QWidget* bloquear_;
};

// A status text, shown whole: the label grows when the text needs more lines than it has.
void PonerMensaje(ui::TscLabel* etiqueta, const QString& texto) {
    PonerCaption(etiqueta, texto);
    etiqueta->resize(etiqueta->width(), qMax(kAltoMensaje, etiqueta->sizeHint().height()));
}

bool EstrellaAbierta(const QWidget* estrella) {
    return estrella && ui::CursorDe(estrella) == ui::TCursor::crHandPoint;
}

// The user's stars as the page holds them: the hand cursor tells whether they are open.
tEstrellasUsuario EstadoEstrellas(const TfVnPrincipal* v, bool abiertas, int mostrada) {
    tEstrellasUsuario e;
    e.MiValoracion = MiValoracion;
    e.Abiertas = abiertas;
    e.Mostrada = mostrada;
    e.EnviarVisible = !v->scbValorEnviar->isHidden();
    return e;
}

void AplicarEstrellas(TfVnPrincipal* v, const tEstrellasUsuario& e) {
    MiValoracion = e.MiValoracion;
    for (int k = 1; k <= 5; ++k)
        ui::SetCursor(v->sciMiEstrella[k], e.Abiertas ? ui::TCursor::crHandPoint : ui::TCursor::crDefault);
    v->MostrarMiValoracion(e.Mostrada);
    v->scbValorEnviar->setVisible(e.EnviarVisible);
}

}  // namespace

QObject* TfVnPrincipal::ControlValoracion(const QString& nombre) const {
    return scgbValorGeneral->findChild<QObject*>(nombre);
}

void TfVnPrincipal::ConectarValoracion() {
    connect(scbValorReintentar, &QAbstractButton::clicked, this, [this] { scbValorReintentarClick(scbValorReintentar); });
    connect(scbValorEnviar, &QAbstractButton::clicked, this, &TfVnPrincipal::scbValorEnviarClick);
    for (int k = 1; k <= 5; ++k) {
        ui::TscImage* estrella = sciMiEstrella[k];
        connect(estrella, &ui::TscImage::OnClick, this, [this, estrella] { sciMiEstrella1Click(estrella); });
        connect(ui::Eventos::De(estrella), &ui::Eventos::OnMouseEnter, this, &TfVnPrincipal::sciMiEstrella1MouseEnter);
        connect(ui::Eventos::De(estrella), &ui::Eventos::OnMouseLeave, this, &TfVnPrincipal::sciMiEstrella1MouseLeave);
    }
}

void TfVnPrincipal::IniciarValoracion() {
    PosicionarValoraciones();
    MiValoracion = LeerRegistroValoracion();
    // Open stars (nothing recorded for this version) take the hand cursor; a recorded rating
    // is shown and stays locked.
    AplicarEstrellas(this, EstrellasUsuarioInicio(MiValoracion));
}

void TfVnPrincipal::PosicionarValoraciones() {
    PosicionarValoracionesEn([this](const QString& nombre) { return ControlValoracion(nombre); },
                             scgbValorGeneral->height());
}

void TfVnPrincipal::MostrarMiValoracion(int N) {
    const tMostrarMiValoracion datos = MostrarMiValoracionDatos(N);
    PonerCaption(sclMiValorTitulo, datos.Titulo);
    for (int k = 1; k <= 5; ++k) sciMiEstrella[k]->SetImageIndex(datos.Imagenes[k - 1]);
    miValoracionMostrada_ = N;
}

void TfVnPrincipal::scbValorReintentarClick(QObject* Sender) {
    Q_UNUSED(Sender);
    PonerMensaje(sclValorGeneralMsg, TextoIdioma(QStringLiteral("RateUsersGet")));
    sclValorGeneralMsg->setVisible(true);
    scbValorReintentar->setVisible(false);
    tValorReintentar r;
    {
        PeticionEnCurso peticion(scpcConfig);
        ValoracionWeb web;
        if (auto* centro = ControlValoracion(QStringLiteral("iValorVotosBarraCENTRO1")))
            web.SetAnchoCentro(static_cast<QWidget*>(centro)->width());
        r = web.ValorReintentar();
    }
    if (!r.Correcto) {
        PonerMensaje(sclValorGeneralMsg, r.Mensaje);
        scbValorReintentar->setVisible(true);
        return;
    }
    sclValorGeneralMsg->setVisible(false);
    PonerCaption(sclValorTitulo, r.Titulo);
    if (r.HayVotos) {
        for (int k = 1; k <= 5; ++k) {
            sciEstrella[k]->SetImageIndex(r.Estrellas[k - 1]);
            iValorVotosBarraNIVEL[k]->resize(r.Cifras.Anchos[k - 1], iValorVotosBarraNIVEL[k]->height());
            PonerCaption(lValorVotos[k], r.TextosVotos[k - 1]);
        }
        PonerCaption(lValorVotosTotal, r.TextoTotal);
    }
    IniciarAnimacionesValoracion([this](const QString& nombre) { return ControlValoracion(nombre); });
}

void TfVnPrincipal::scbValorEnviarClick() {
    const int respuesta = MensajeDlg(TextoIdioma(QStringLiteral("RateSendConf")), mtConfirmation, mbYes | mbNo,
                                     {TextoIdioma(QStringLiteral("DlgYes")), TextoIdioma(QStringLiteral("DlgNo"))}, this);
    if (respuesta != mrYes) return;

    const bool abiertas = EstrellaAbierta(sciMiEstrella[1]);
    PonerMensaje(sclMiValorMsg, TextoIdioma(QStringLiteral("RateSending")));
    sclMiValorMsg->setVisible(true);
    AplicarEstrellas(this, EstrellasUsuarioEvento(EstadoEstrellas(this, abiertas, miValoracionMostrada_),
                                                  eEventoEstrella::EnvioIniciado));
    tValorEnviar r;
    {
        PeticionEnCurso peticion(scpcConfig);
        r = ValoracionWeb().ValorEnviar(MiValoracion);
    }
    // Accepted: "RateSent" (with the reason when the record could not be written); failed:
    // the failure text, and the stars stay open for another try.
    PonerMensaje(sclMiValorMsg, r.Mensaje);
    const eEventoEstrella evento = r.Aceptada ? eEventoEstrella::EnvioAceptado : eEventoEstrella::EnvioFallido;
    AplicarEstrellas(this, EstrellasUsuarioEvento(EstadoEstrellas(this, abiertas, miValoracionMostrada_), evento));
    if (!r.Aceptada) return;
    // The statistics slide in again with the new rating counted.
    PosicionarValoraciones();
    scbValorReintentarClick(scbValorReintentar);
}

void TfVnPrincipal::sciMiEstrella1Click(QWidget* Sender) {
    if (!EstrellaAbierta(Sender)) return;
    AplicarEstrellas(this, EstrellasUsuarioEvento(EstadoEstrellas(this, true, miValoracionMostrada_),
                                                  eEventoEstrella::Clic, vcl::Tag(Sender)));
}

void TfVnPrincipal::sciMiEstrella1MouseEnter(QWidget* Sender) {
    if (!EstrellaAbierta(Sender)) return;
    AplicarEstrellas(this, EstrellasUsuarioEvento(EstadoEstrellas(this, true, miValoracionMostrada_),
                                                  eEventoEstrella::Entrar, vcl::Tag(Sender)));
}

void TfVnPrincipal::sciMiEstrella1MouseLeave(QWidget* Sender) {
    if (!EstrellaAbierta(Sender)) return;
    AplicarEstrellas(this, EstrellasUsuarioEvento(EstadoEstrellas(this, true, miValoracionMostrada_),
                                                  eEventoEstrella::Salir));
}
