#pragma once
// The plain rules behind the main window's application-wide handlers: which dropped files
// the import takes, how wide the error message's dash rule is, the error log line, and
// which clicks near a window's top-left corner the title strip keeps for itself.
#include <QDateTime>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

// True when a dropped file's extension (from its last point on, upper-cased) starts with
// ".DOC" or is ".RTF" or ".TXT".
bool ExtensionImportable(const QString& ruta);

// The font the dash rule is measured in: Tahoma 10 (Qt picks its fallback when it is missing).
QFont FuenteReglaError();

// Number of hyphens in the error message's rule: at least 20, and at least as wide as the
// head line and as the error message measured as one line, both in `fuente`.
int LongitudReglaError(const QFont& fuente, const QString& cabecera, const QString& mensaje);

// The whole text of the error message box.
QString TextoMensajeError(const QFont& fuente, const QString& cabecera, const QString& mensaje,
                          const QString& pie);

// "%s -> %s": local date-time (short date, long time of the user's locale) and the message.
QString LineaRegistroError(const QDateTime& momento, const QString& mensaje);

// Appends one entry to the error log (created when missing), lines ending in CR LF, in the
// system's 8-bit encoding. False when the log cannot be written; the caller goes on.
bool AnadirRegistroError(const QString& ruta, const QString& linea);

// Title-strip rules, with P the cursor and `ventana` the window's outer rectangle (screen).
bool EsEsquinaCerrar(const QPoint& p, const QRect& ventana);        // double click: close
bool EsFranjaMenuDerecho(const QPoint& p, const QRect& ventana);    // right press: swallowed
bool EsEsquinaMenuIzquierdo(const QPoint& p, const QRect& ventana); // left press: swallowed
