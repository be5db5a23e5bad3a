#pragma once
// The rules of the file dialog that need no window: names, masks, the OK check's
// completion and validity, the dialog's size and the result's path.
#include <QSize>
#include <QString>
#include <QStringList>

namespace explorador {

// The eighteen names of the WAV-format box, index = the format number the caller gets back.
const QStringList& NombresFormatoWav();

// The patterns of a mask ("*.doc;*.docx" gives two); empty patterns are dropped.
QStringList PatronesMascara(const QString& mascara);

// The extension of a name, dot included: from its last dot after the last "/"; empty when none.
QString ExtensionNombre(const QString& nombre);

// Step 2 of the OK check: a name without extension under a mask of exactly one pattern becomes
// that pattern with every "*" replaced by the name; any other name comes back unchanged.
QString CompletarNombre(const QString& nombre, const QString& mascara);

// Step 3 of the OK check: "*" + the name's extension equals one of the mask's patterns.
// Letter case is ignored, as the list ignores it when it hides files by the mask.
bool NombreValido(const QString& nombre, const QString& mascara);

// A name that can stand for a file from the folder shown: not absolute, and its last part
// (after the last "/") neither empty nor "." nor "..". "sub/take.wav" names a file in the
// sub-folder "sub" of the folder shown.
bool NombreRelativo(const QString& nombre);

// The folder shown with a "/" at its end (added when missing) + the name.
QString RutaResultado(const QString& carpeta, const QString& nombre);

// The dialog's size for a requested size: at most the work area less 16 pixels each way,
// and never below the minimum size.
QSize TamanoDialogo(int ancho, int alto, const QSize& areaTrabajo, const QSize& minimo);

}  // namespace explorador
