// TfVnPrincipal: the volume dial and the rate and pitch sliders: their highlighting under the
// cursor and with the focus, and the test sound at the chosen volume when the dial is let go.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "platform/audio/Sonido.h"
#include "platform/ui/Eventos.h"
#include "platform/ui/Hint.h"
#include "platform/vcl/Componentes.h"
#include "speech/ControlesVoz.h"

#include <QCursor>
#include <QFile>

namespace {

// Sets the track's colour and alpha together from one tPistaSlider, so the highlighted and resting
// looks are always applied as a pair.
void PonerPista(ui::TscGPSlider* s, const tPistaSlider& pista) {
    s->SetTrackColor(pista.Color);
    s->SetTrackAlpha(pista.Alfa);
}

}  // namespace

// Splits "left,right" on commas and reads fields 1 and 2, trimmed; a missing or non-numeric field
// becomes 0 through toInt. Each value keeps only its low 16 bits, e.g. "300,70000" gives 300 and
// 4464.
void TfVnPrincipal::FijarVolumenOnda(const QString& Volumen) {
    const int izquierdo = ObtenerCampo(Volumen, QStringLiteral(","), 1).trimmed().toInt();
    const int derecho = ObtenerCampo(Volumen, QStringLiteral(","), 2).trimmed().toInt();
    platform::audio::FijarVolumenOndaCanales(izquierdo & 0xFFFF, derecho & 0xFFFF);
}

void TfVnPrincipal::scgpdVolumenEnter() {
    scgpdVolumen->SetFillColor(RellenoDialResaltado(scgpdVolumen->palette()));
}

void TfVnPrincipal::scgpdVolumenExit() {
    // The cursor is mapped into the dial's own coordinates so that DialVuelveAReposo can weigh it
    // with focus and enabled state; when it returns false, the highlighted fill stays.
    const QPoint cursor = scgpdVolumen->mapFromGlobal(QCursor::pos());
    if (DialVuelveAReposo(focusWidget() == scgpdVolumen, scgpdVolumen->isEnabled(), cursor))
        scgpdVolumen->SetFillColor(ColorWindows(ColorDialReposo));
}

void TfVnPrincipal::scgpdVolumenMouseDown() {
    // The mark in Tag tells MovimientoDial that a drag is under way, and the hint is hidden while
    // dragging; MouseUp clears the mark.
    vcl::SetTag(scgpdVolumen, vcl::MarcaTag);
    ui::SetShowHint(scgpdVolumen, false);
}

void TfVnPrincipal::scgpdVolumenMouseMove(QPoint Posicion) {
    switch (MovimientoDial(Posicion, vcl::Tag(scgpdVolumen))) {
    case tAccionRatonDial::Entrar: scgpdVolumenEnter(); break;
    case tAccionRatonDial::Salir: scgpdVolumenExit(); break;
    case tAccionRatonDial::Nada: break;
    }
}

void TfVnPrincipal::scgpdVolumenMouseUp() {
    // The mark is cleared first, so moves after release are no longer treated as a drag.
    vcl::SetTag(scgpdVolumen, 0);
    FijarVolumenOnda(TextoVolumenOnda(scgpdVolumen->Value()));
    // The test sound is optional: whatever goes wrong while it plays is ignored.
    const QString sonido = CarpetaARC + QStringLiteral("WV.wav");
    if (QFile::exists(sonido)) {
        try {
            platform::audio::ReproducirWav(sonido);
        } catch (...) {
        }
    }
    FijarVolumenOnda(VolumenOndaCompleto);
}

void TfVnPrincipal::scgpsVelocidadEnter(QWidget* Sender) {
    auto* s = qobject_cast<ui::TscGPSlider*>(Sender);
    if (!s) return;
    PonerPista(s, PistaSliderResaltada(s->palette()));
    ui::SetShowHint(s, true);
}

void TfVnPrincipal::scgpsVelocidadExit(QWidget* Sender) {
    auto* s = qobject_cast<ui::TscGPSlider*>(Sender);
    if (!s) return;
    // Exit reuses MouseLeave's check, so the track stays highlighted while the cursor is still
    // over the slider.
    scgpsVelocidadMouseLeave(s);
    ui::SetShowHint(s, true);
}

void TfVnPrincipal::scgpsVelocidadMouseLeave(QWidget* Sender) {
    auto* s = qobject_cast<ui::TscGPSlider*>(Sender);
    if (!s) return;
    if (SliderVuelveAReposo(focusWidget() == s, ui::ControlBajoCursor() == s))
        PonerPista(s, PistaSliderReposo(s->palette()));
}
