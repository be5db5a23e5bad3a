/*
 * Pure helpers for the speech controls: label texts, the wave volume string, hit tests in dial
 * client coordinates, hover and rest decisions, palette colours and the coloured scale sections of
 * the dial and slider.
 */
#include "speech/ControlesVoz.h"

#include "app/QeFunciones.h"
#include "speech/HablaTexto.h"

#include <cmath>

// A Windows colour value keeps red in the low byte, then green, then blue; e.g. 0x0000FF gives
// pure red.
QColor ColorWindows(quint32 valor, int alfa) {
    return QColor(int(valor & 0xFF), int((valor >> 8) & 0xFF), int((valor >> 16) & 0xFF), alfa);
}

// Returns the minimum only for values below it; nullopt means the value stands.
std::optional<double> VolumenCorregido(double valor) {
    if (valor < VolumenMinimo) return double(VolumenMinimo);
    return std::nullopt;
}

namespace {

QString TextoConValor(const QString& clave, double valor) {
    const int n = ValorEntero(valor);
    // Exactly 0 shows the name alone; a value that merely truncates to 0 keeps its number.
    if (valor == 0) return TextoIdioma(clave);
    return TextoIdioma(clave) + u' ' + QString::number(n);
}

// The colours the platform names, as Windows colour values.
constexpr quint32 clRed = 0x0000FF;
constexpr quint32 clYellow = 0x00FFFF;
constexpr quint32 clLime = 0x00FF00;

}  // namespace

// Volume always shows its number, 0 included, with a percent sign.
QString TextoEtiquetaVolumen(double valor) {
    return TextoIdioma(QStringLiteral("VoiceVolume")) + u' ' + QString::number(ValorEntero(valor)) + u'%';
}

QString TextoEtiquetaVelocidad(double valor) {
    return TextoConValor(QStringLiteral("VoiceSpeed"), valor);
}

QString TextoEtiquetaTono(double valor) {
    return TextoConValor(QStringLiteral("VoicePitch"), valor);
}

QString TextoVolumenOnda(double valorDial) {
    // value x 65535 / 100 is exact for whole values, so 100 gives the full 65535.
    const QString n = QString::number(qint64(std::trunc(valorDial * 65535.0 / 100.0)));
    // The same number is written twice, comma separated.
    return n + u',' + n;
}

bool DentroDelDial(QPoint p) {
    return p.x() >= 30 && p.x() <= 96 && p.y() >= 30 && p.y() <= 96;
}

// The centre square lies inside the dial square, so a cursor between them is off-centre yet still
// in the dial.
bool RatonFueraDelCentro(QPoint p) {
    return !(p.x() >= 33 && p.x() <= 83 && p.y() >= 33 && p.y() <= 83);
}

// Inside the dial always enters; outside, only a dial whose tag is 0 leaves.
tAccionRatonDial MovimientoDial(QPoint p, int tagDial) {
    if (DentroDelDial(p)) return tAccionRatonDial::Entrar;
    return tagDial == 0 ? tAccionRatonDial::Salir : tAccionRatonDial::Nada;
}

bool DialVuelveAReposo(bool esControlActivo, bool habilitado, QPoint cursorEnCliente) {
    return !esControlActivo && habilitado && RatonFueraDelCentro(cursorEnCliente);
}

QColor RellenoDialResaltado(const QPalette& paleta) {
    return paleta.color(QPalette::Active, QPalette::Highlight);
}

tPistaSlider PistaSliderReposo(const QPalette& paleta) {
    return {paleta.color(QPalette::Active, QPalette::ButtonText), 50};
}

tPistaSlider PistaSliderResaltada(const QPalette& paleta) {
    return {paleta.color(QPalette::Active, QPalette::Highlight), 255};
}

bool SliderVuelveAReposo(bool esControlActivo, bool bajoCursor) {
    return !esControlActivo && !bajoCursor;
}

QList<tSeccionEscala> SeccionesDial() {
    const quint32 colores[] = {clRed, 90367, 172543, 55807, clYellow, 131052, 131024, 130988, 130947, clLime};
    QList<tSeccionEscala> r;
    // Ten sections of 10 units covering 0 to 100, colours in list order at alpha 125.
    for (int i = 0; i < 10; ++i) r.append({i * 10.0, i * 10.0 + 10, ColorWindows(colores[i], 125)});
    return r;
}

QList<tSeccionEscala> SeccionesSlider() {
    // Outward from the centre section.
    const quint32 colores[] = {130947, 130988, 131024, 131052, clYellow, 55807, 172543, 90367, clRed};
    QList<tSeccionEscala> r;
    // The lower half is built from the last colour down, e.g. colores[8] gives -10..-9 first and
    // colores[0] gives -2..-1 last, then lime spans -1..1 and the upper half mirrors it from 1..2
    // to 9..10.
    for (int i = 8; i >= 0; --i) r.append({-(i + 2.0), -(i + 1.0), ColorWindows(colores[i], 200)});
    r.append({-1, 1, ColorWindows(clLime, 200)});
    for (int i = 0; i < 9; ++i) r.append({i + 1.0, i + 2.0, ColorWindows(colores[i], 200)});
    return r;
}
