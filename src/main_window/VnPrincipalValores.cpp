// TfVnPrincipal: the labels of the volume dial and of the rate and pitch sliders.
#include "main_window/VnPrincipal.h"

#include "app/QeFunciones.h"
#include "app/QeFuncionesControles.h"

namespace {

// The key's text alone at 0, else the text, a blank and the value truncated.
QString TextoDeslizador(const char* clave, double valor) {
    const int v = int(valor);
    const QString texto = TextoIdioma(QString::fromLatin1(clave));
    return v == 0 && valor == 0 ? texto : texto + u' ' + QString::number(v);
}

}  // namespace

void TfVnPrincipal::scgpdVolumenChange() {
    // The volume never goes below 5; the nested change only writes the label.
    if (scgpdVolumen->Value() < 5) {
        scgpdVolumen->SetValue(5);
        return;
    }
    PonerCaption(lVolumen, TextoIdioma(QStringLiteral("VoiceVolume")) + u' ' +
                               QString::number(int(scgpdVolumen->Value())) + u'%');
}

void TfVnPrincipal::scgpsVelocidadChange() {
    PonerCaption(sclVelocidad, TextoDeslizador("VoiceSpeed", scgpsVelocidad->Value()));
}

void TfVnPrincipal::scgpsTonoChange() {
    PonerCaption(sclTono, TextoDeslizador("VoicePitch", scgpsTono->Value()));
}
