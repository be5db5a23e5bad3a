#pragma once
// The volume dial and the rate and pitch sliders of the main page: value rules, label texts,
// the test-sound volume, and the colours that focus and hover give them.
#include <QColor>
#include <QList>
#include <QPalette>
#include <QPoint>
#include <QString>

#include <optional>

// A Windows colour value (blue in the high byte, red in the low one) as a QColor.
QColor ColorWindows(quint32 valor, int alfa = 255);

inline constexpr quint32 ColorDialReposo = 0xF7BC91;     // red 145, green 188, blue 247
inline constexpr quint32 ColorDialHablando = 0xFAD9C0;   // red 192, green 217, blue 250
inline constexpr quint32 ColorPulgarSlider = 12552288;   // 0xBF8860: red 96, green 136, blue 191

// ---- Values and labels ----
inline constexpr int VolumenMinimo = 5;

// The value the dial must be set to, when its value is below 5; nothing otherwise.
std::optional<double> VolumenCorregido(double valor);

// Label texts from the current language file: "<VoiceVolume> 37%"; "<VoiceSpeed>" alone at 0,
// else "<VoiceSpeed> -3"; the same for "VoicePitch". Values truncated toward zero.
QString TextoEtiquetaVolumen(double valor);
QString TextoEtiquetaVelocidad(double valor);
QString TextoEtiquetaTono(double valor);

// The wave volume for the test sound: "N,N" with N := value x 655.35 truncated (5 -> 3276,
// 50 -> 32767, 100 -> 65535), left channel first.
QString TextoVolumenOnda(double valorDial);
inline const QString VolumenOndaCompleto = QStringLiteral("65535,65535");

// ---- Dial highlighting ----
// The square (client coordinates) in which moving the cursor highlights the dial: 30..96.
bool DentroDelDial(QPoint posicionCliente);
// False when both coordinates lie in 33..83 (bounds included), true otherwise.
bool RatonFueraDelCentro(QPoint posicionCliente);

enum class tAccionRatonDial { Entrar, Salir, Nada };
// Mouse move over the dial: run the enter handler inside the 30..96 square; outside it, run
// the exit handler only when no button is held (`tagDial` 0).
tAccionRatonDial MovimientoDial(QPoint posicionCliente, int tagDial);

// The exit handler's decision: the idle fill colour comes back only when the dial is not the
// window's active control, is enabled and the cursor is outside its centre square.
bool DialVuelveAReposo(bool esControlActivo, bool habilitado, QPoint cursorEnCliente);

// Fill colour of the highlighted dial: the system highlight colour.
QColor RellenoDialResaltado(const QPalette& paleta);

// ---- Slider highlighting ----
struct tPistaSlider {
    QColor Color;   // track colour
    int Alfa;       // track alpha
    bool operator==(const tPistaSlider&) const = default;
};
tPistaSlider PistaSliderReposo(const QPalette& paleta);      // button text, alpha 50
tPistaSlider PistaSliderResaltada(const QPalette& paleta);   // highlight, alpha 255

// Exit or mouse leave: back to idle only when the slider has neither the focus (it is not the
// active control) nor the cursor.
bool SliderVuelveAReposo(bool esControlActivo, bool bajoCursor);

// ---- Scale sections ----
struct tSeccionEscala {
    double Desde;
    double Hasta;
    QColor Color;   // alpha included
};
// Ten sections of the dial, 0..10 red up to 90..100 lime, alpha 125.
QList<tSeccionEscala> SeccionesDial();
// Nineteen sections of each slider, symmetric around 0: lime from -1 to 1, then outward one
// per unit up to red from 9 to 10 (and -10 to -9), alpha 200.
QList<tSeccionEscala> SeccionesSlider();
