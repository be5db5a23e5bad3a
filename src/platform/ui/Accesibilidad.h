#pragma once
// What screen readers learn about the skinned controls.
//
// Every control is announced by a name: the one the program gave it (NombreAccesible, for a
// control that a label names), else its caption, else its hint. The caption and hint setters of
// this layer keep the name current, so a language change renames every control at once.
// The drawn controls get interfaces of their own (installed by InstalarAccesibilidad): the dial,
// the sliders and the level meter report their role and value, the caption bar and the page
// controls report the buttons and tabs they draw as children that can be pressed.
#include <QString>

class QWidget;

namespace ui {

// Registers the interfaces of the drawn controls with the accessibility framework (once).
void InstalarAccesibilidad();

// The name a screen reader announces for a control: the program's name for it, else its
// caption, else its hint, on one line.
QString NombreAccesible(const QWidget* control);
// A name chosen by the program (the caption of the label beside a control); an empty name
// gives the control back its caption or hint.
void SetNombreAccesible(QWidget* control, const QString& nombre);
// Brings the control's accessible name up to date after its caption or hint changed.
void ActualizarNombreAccesible(QWidget* control);

// Tells screen readers that a control's value changed.
void AvisarValor(QWidget* control, double valor);
// Tells screen readers that item `hijo` drawn by a control (caption-bar button, tab) changed
// its name or state.
void AvisarNombreHijo(QWidget* control, int hijo);
void AvisarEstadoHijo(QWidget* control, int hijo);

}  // namespace ui
