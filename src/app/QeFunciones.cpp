/*
 * Holds the program's shared state (folders, language, configuration, selection and rating
 * figures) and the helpers that work on it: field splitting, version parsing, configuration-file
 * handling and the lookup of interface texts. Config is opened by AbrirConfig and closed by
 * CerrarConfig around each use. TextoIdioma reads the lines that TextosIdioma points to and gives
 * empty texts while that pointer is null.
 */
#include "app/QeFunciones.h"

#include "platform/shell/Carpetas.h"
#include "platform/text/Idioma.h"
#include "platform/text/TextoArchivo.h"
#include "platform/vcl/Excepciones.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

QString NombrePrograma;
QString IdiomaActual;
QString VersionPrograma;
QString CarpetaPrograma;
QString CarpetaARC;
QString CarpetaComun;
QString CarpetaUsuario;
QString TextoMejorado;
int VentanaAncho = 0;
int VentanaAlto = 0;
int LongitudEtiquetas = 0;
int InicioSeleccion = 0;
int LongitudSeleccion = 0;
int InicioLectura = 0;
int ValoracionMedia = 0;
int MiValoracion = 0;
int TotalVotos = 0;
bool IdiomaCargado = false;
// The start-up code allocates and deletes this list; null means no language lines are loaded.
QStringList* TextosIdioma = nullptr;
// Non-null only between AbrirConfig and CerrarConfig.
platform::IniFile* Config = nullptr;
tVozSeleccionada VozSeleccionada;

// Each code unit u becomes 0xFFFF - u, so applying the function twice gives the text back, and the
// length never changes.
QString CifrarTexto(const QString& s) {
    QString r(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i) r[i] = QChar(char16_t(0xFFFF - s[i].unicode()));
    return r;
}

QString ObtenerCampo(const QString& s, const QString& sep, int n) {
    // Each step drops the text up to and including the next separator; when none is left
    // the rest stays. Walking a position gives the same field without copying the text.
    qsizetype inicio = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype p = s.indexOf(sep, inicio);
        if (p < 0) break;
        inicio = p + sep.size();
    }
    // Example: "a.b.c" with "." gives "b" for n 2; for n 5 the walk stops at "c" and gives that;
    // an n of 1 or less gives "a".
    const qsizetype p = s.indexOf(sep, inicio);
    return p < 0 ? s.mid(inicio) : s.mid(inicio, p - inicio);
}

int ContarCampos(const QString& s, const QString& sep) {
    // A non-empty text without the separator is one field; "a.b" counts 2, and so does "a.".
    if (s.isEmpty()) return 0;
    int n = 1;
    qsizetype p = s.indexOf(sep);
    while (p >= 0) {
        ++n;
        p = s.indexOf(sep, p + 1);
    }
    return n;
}

QString VersionArchivo(const QString& ruta) {
    // applicationFilePath needs an application object, so without one no path counts as the
    // program's own.
    const QString propio = QCoreApplication::instance() ? QCoreApplication::applicationFilePath() : QString();
    // Comparing canonical paths makes a relative path or a link to the running executable count as
    // the executable itself.
    if (!propio.isEmpty() && QFileInfo(ruta).canonicalFilePath() == QFileInfo(propio).canonicalFilePath())
        return QStringLiteral("%1.%2").arg(PARLOMIR_VERSION_MAJOR).arg(PARLOMIR_VERSION_MINOR);
    return QStringLiteral("65535.65535");
}

int VersionANumero(const QString& s) {
    // The fields at "." in one pass: as many as ContarCampos counts, each as ObtenerCampo
    // gives it.
    QString acumulado;
    acumulado.reserve(s.size() + 2 * (s.count(u'.') + 1));
    for (qsizetype inicio = 0; !s.isEmpty();) {
        const qsizetype p = s.indexOf(u'.', inicio);
        const QStringView campo = QStringView(s).mid(inicio, p < 0 ? -1 : p - inicio);
        acumulado += campo;
        // Each field is padded with trailing zeros to three digits, and longer fields are kept
        // whole: "1.2" gives "100200", so the result is 100200.
        for (qsizetype z = campo.size(); z < 3; ++z) acumulado += u'0';
        if (p < 0) break;
        inicio = p + 1;
    }
    // Plain decimal only: a sign may lead, nothing may follow.
    bool valido = !acumulado.isEmpty();
    for (qsizetype i = 0; valido && i < acumulado.size(); ++i) {
        const QChar c = acumulado[i];
        valido = (c >= u'0' && c <= u'9') || (i == 0 && (c == u'-' || c == u'+') && acumulado.size() > 1);
    }
    bool ok = false;
    // Empty input, a stray character or a number beyond the int range leaves ok false, which
    // raises EConvertError.
    const int numero = valido ? acumulado.toInt(&ok, 10) : 0;
    if (!ok) throw vcl::EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(acumulado));
    return numero;
}

QString CarpetaEspecial(const QString& nombre) {
    QString ruta;
    if (nombre.compare(QStringLiteral("Common AppData"), Qt::CaseInsensitive) == 0)
        ruta = platform::CarpetaDatosComunes();
    else if (nombre.compare(QStringLiteral("AppData"), Qt::CaseInsensitive) == 0)
        ruta = platform::CarpetaDatosUsuario();
    // Any name other than the two known ones gives "/" alone.
    if (!ruta.endsWith(u'/')) ruta += u'/';
    return ruta;
}

QString IdiomaDeIdentificador(int identificador) {
    // These are the same identifiers as the ES row of the voice-language table; here only Spanish
    // and Catalan differ from English.
    static const int espanol[] = {0x040a, 0x0456, 0x080a, 0x0803, 0x0c0a, 0x100a, 0x140a, 0x180a,
                                  0x1c0a, 0x200a, 0x240a, 0x280a, 0x2c0a, 0x300a, 0x340a, 0x380a,
                                  0x3c0a, 0x400a, 0x440a, 0x480a, 0x4c0a, 0x500a, 0x540a};
    for (int id : espanol)
        if (id == identificador) return QStringLiteral("ES");
    if (identificador == 0x0403) return QStringLiteral("CA");
    return QStringLiteral("EN");
}

QString IdiomaSistema() {
    return IdiomaDeIdentificador(platform::IdentificadorIdiomaUsuario());
}

QString BoolACadena(bool b) {
    return b ? QStringLiteral("1") : QStringLiteral("0");
}

bool CadenaABool(const QString& s) {
    // Only exactly "1" is true; "true" and " 1" are both false.
    return s == QStringLiteral("1");
}

void AbrirConfig() {
    // Any file still open is freed before reopening, so there is never more than one.
    delete Config;
    Config = new platform::IniFile(CarpetaUsuario + QStringLiteral("Config.ini"));
}

void CerrarConfig() {
    delete Config;
    Config = nullptr;
}

void CrearConfigSiFalta() {
    const QString ruta = CarpetaUsuario + QStringLiteral("Config.ini");
    // An existing file is left untouched; a new one gets only the Default section header, written
    // as UTF-16.
    if (QFile::exists(ruta)) return;
    platform::EscribirTextoUtf16(ruta, QStringLiteral("[Default]\r\n"));
}

QString SaltosDeLinea(const QString& texto) {
    QString r = texto;
    return r.replace(u'^', QStringLiteral("\r\n"));
}

QString BuscarTextoEnLineas(const QStringList& lineas, const QString& clave) {
    for (const QString& linea : lineas) {
        const qsizetype igual = linea.indexOf(u'=');
        if (igual < 0) continue;
        // The key is the text before the first '=', compared without regard to case. The first
        // matching line wins, and a line without '=' is skipped.
        if (QStringView(linea).left(igual).compare(clave, Qt::CaseInsensitive) == 0) return linea.mid(igual + 1);
    }
    return QString();
}

QString ReemplazarMarcador(QString texto, const QString& marcador, const QString& valor) {
    return texto.replace(marcador, valor, Qt::CaseInsensitive);
}

QString TextoIdioma(const QString& clave) {
    if (!TextosIdioma) return QString();
    QString texto = SaltosDeLinea(BuscarTextoEnLineas(*TextosIdioma, clave));
    // In the found text, '^' becomes a line break and "[SPC]" becomes twelve spaces; a missing key
    // gives empty text.
    return ReemplazarMarcador(texto, QStringLiteral("[SPC]"), QString(12, u' '));
}
