#pragma once
// The about page's fixed texts and its two links: the copyright line, the web-link caption,
// and the addresses of the maker's web site and donation page in the interface language.
#include "app/QeFunciones.h"

#include <QColor>
#include <QString>

// "© 2017 ", then "- " + the year + " " when the year is after 2017, then the holder's name.
QString LineaCopyright(int anio);
// The same for the current local year (lCpr, set once when the main window is created).
QString LineaCopyright();

// The caption of the web-site link (sclWeb).
QString TituloEnlaceWeb();

// The web-site address: first piece + the lower-case code + last piece for exactly "CA", "EN"
// or "ES"; for any other code (lower-case ones included) the first piece alone.
QString DireccionWeb(const QString& idioma = IdiomaActual);
// The donation address: first piece + the lower-case code for exactly "CA", "EN" or "ES",
// else "en" + last piece.
QString DireccionDonativo(const QString& idioma = IdiomaActual);

// The cores of sclWebClick and sclDonarClick: open the address in the default browser. The
// outcome is not examined.
void AbrirDireccionWeb(const QString& idioma = IdiomaActual);
void AbrirDireccionDonativo(const QString& idioma = IdiomaActual);

// Font colour of a link label: green while the pointer is over the label or its icon, else blue.
QColor ColorEnlace(bool encima);
