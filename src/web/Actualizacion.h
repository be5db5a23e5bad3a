#pragma once
// The daily update check made at start-up, before the main window exists.
#include <QString>
#include <chrono>

// No window exists yet while the check runs, so each request of it may take this long at most.
inline constexpr std::chrono::seconds LimiteComprobacionActualizacion{10};

// Runs the check (gate, request, offer). True when the user chose to download a newer
// version: the download page has been opened and the program must end now.
bool ComprobacionActualizacion();

// The date gate: true when a check is due given the "CheckUpdate" setting and the
// "CheckUpdateLast" text. A text that is no Julian Day Number of a valid date counts as
// no check done yet.
bool ComprobacionPendiente(bool activada, const QString& ultima, qint64 hoyJuliano);

// The language part of the download and donation addresses.
QString IdiomaDireccionDescarga(const QString& idioma);
QString DireccionDescarga(const QString& idioma);
// The base address of the maker's web server (PARLOMIR_SERVER overrides it).
QString DireccionServidorWeb();
