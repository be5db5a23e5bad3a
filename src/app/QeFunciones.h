#pragma once
// The state the whole program shares and the small routines every part of it calls:
// text unscrambling, field splitting, versions, data folders, the system language,
// boolean text, the settings file and the language texts.
#include "platform/text/IniFile.h"

#include <QString>
#include <QStringList>

// The chosen voice: its caption in the voice menu and its two-letter language code.
struct tVozSeleccionada {
    QString Descripcion;
    QString Idioma;
};

// ---- Shared state (GUI thread only) ----
extern QString NombrePrograma;    // display name
extern QString IdiomaActual;      // interface language code ("Loc")
extern QString VersionPrograma;   // "major.minor"
extern QString CarpetaPrograma;   // folder of the program file, with a trailing "/"
extern QString CarpetaARC;        // installed data: CarpetaPrograma + "../ARC/"
extern QString CarpetaComun;      // user copies of the replacement lists
extern QString CarpetaUsuario;    // Config.ini and the error log
extern QString TextoMejorado;     // memo text right after the last text improvement
extern int VentanaAncho;
extern int VentanaAlto;
extern int LongitudEtiquetas;
extern int InicioSeleccion;
extern int LongitudSeleccion;
extern int InicioLectura;
extern int ValoracionMedia;
extern int MiValoracion;
extern int TotalVotos;
extern bool IdiomaCargado;
extern QStringList* TextosIdioma;     // lines of the current language file, or null
extern platform::IniFile* Config;     // Config.ini between AbrirConfig and CerrarConfig, else null
extern tVozSeleccionada VozSeleccionada;

// The section every setting lives in.
inline const QString SeccionConfig = QStringLiteral("Default");

// ---- Routines ----
// Every UTF-16 code unit complemented; applying it twice gives the text back.
QString CifrarTexto(const QString& s);
// The n-th field (from 1) of s split at sep; n below 2 gives the first, beyond the count the last.
QString ObtenerCampo(const QString& s, const QString& sep, int n);
// 0 for the empty text, else 1 + the number of separators.
int ContarCampos(const QString& s, const QString& sep);
// "major.minor" of the program file; any other file gives "65535.65535".
QString VersionArchivo(const QString& ruta);
// A number that orders version texts; raises vcl::EConvertError when the text gives none.
int VersionANumero(const QString& s);
// "AppData" or "Common AppData" as a folder with a trailing "/"; any other name gives "/".
QString CarpetaEspecial(const QString& nombre);
// "ES", "CA" or "EN" for a Windows language identifier, and for the user's own language.
QString IdiomaDeIdentificador(int identificador);
QString IdiomaSistema();
QString BoolACadena(bool b);
bool CadenaABool(const QString& s);
void AbrirConfig();
void CerrarConfig();
// Writes a new Config.ini holding only "[Default]" (UTF-16LE with its mark) when it is missing.
void CrearConfigSiFalta();

// ---- Language texts ----
QString SaltosDeLinea(const QString& texto);
// The text of a key in TextosIdioma: first entry wins, case-insensitive key, "^" and "[SPC]" resolved.
QString TextoIdioma(const QString& clave);
// The raw text of a key in any list of language-file lines (no markers resolved).
QString BuscarTextoEnLineas(const QStringList& lineas, const QString& clave);
// Replaces every occurrence of a placeholder, ignoring letter case.
QString ReemplazarMarcador(QString texto, const QString& marcador, const QString& valor);
