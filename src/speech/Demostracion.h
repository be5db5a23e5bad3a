#pragma once
// The speech-markup demonstration: sentences of a language file between fixed speech tags.
#include <QList>
#include <QString>
#include <QStringList>

// One piece of the demonstration: the sentence TextHelp<Frase> when Frase is 1..13,
// else the fixed Texto (markup or a line break).
struct tPiezaDemostracion {
    int Frase;
    QString Texto;
};

// The 47 pieces in order.
const QList<tPiezaDemostracion>& PiezasDemostracion();

// The demonstration text D from the lines of a language file: the pieces joined with nothing
// in between, each sentence the raw value of its key ("^" and "[SPC]" stay as they are;
// a missing key gives an empty sentence).
QString TextoDemostracion(const QStringList& lineasIdioma);

// The language file the demonstration reads: "Lg" + the voice's language code + ".ini" in
// `carpeta`; when the voice has no language or its file is missing, the interface language's
// file ("Lg" + `idiomaInterfaz` + ".ini").
QString ArchivoDemostracion(const QString& carpeta, const QString& idiomaVoz, const QString& idiomaInterfaz);

// The demonstration text for the chosen voice (VozSeleccionada, IdiomaActual, CarpetaARC).
// Raises vcl::EFileError when no language file can be read: call it before the memo is
// cleared, so a failure leaves the memo as it was.
QString CargarDemostracion();
