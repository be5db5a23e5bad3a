/*
 * Plain helper rules for the main window's handlers. They decide which dropped files to accept,
 * size the dash rule and build the error box text, build the error log line and append it to disk,
 * and test clicks near the top-left of the window. The functions share no state. TextoMensajeError
 * is the only one that calls another, using LongitudReglaError for the rule.
 */
#include "main_window/ReglasMensajes.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLocale>

bool ExtensionImportable(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    // Looks only at the file name, so dots in folder names are ignored; a name without a dot is
    // rejected.
    const int punto = nombre.lastIndexOf(u'.');
    if (punto < 0) return false;
    const QString ext = nombre.mid(punto).toUpper();
    // Example: "a.docx" gives ".DOCX", whose first four characters match; "a.txt.bak" gives
    // ".BAK", which fails.
    return ext.left(4) == QLatin1String(".DOC") || ext == QLatin1String(".RTF") || ext == QLatin1String(".TXT");
}

QFont FuenteReglaError() {
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(10);
    return f;
}

int LongitudReglaError(const QFont& fuente, const QString& cabecera, const QString& mensaje) {
    const QFontMetrics m(fuente);
    QString unaLinea = mensaje;
    // CR LF is replaced first, so each line break becomes one space rather than two.
    unaLinea.replace(QLatin1String("\r\n"), QLatin1String(" "));
    unaLinea.replace(u'\r', u' ');
    unaLinea.replace(u'\n', u' ');
    auto ancho = [&m](int n) { return m.horizontalAdvance(QString(n, u'-')); };
    // Starts at 20 and adds one hyphen at a time until the rule is at least as wide as the head
    // line, then as the message.
    int n = 20;
    const int anchoCabecera = m.horizontalAdvance(cabecera);
    while (ancho(n) < anchoCabecera) ++n;
    const int anchoMensaje = m.horizontalAdvance(unaLinea);
    while (ancho(n) < anchoMensaje) ++n;
    return n;
}

QString TextoMensajeError(const QFont& fuente, const QString& cabecera, const QString& mensaje,
                          const QString& pie) {
    // For example, with a rule length of 24, the rule is 24 hyphens placed above and below the
    // message.
    const QString regla(LongitudReglaError(fuente, cabecera, mensaje), u'-');
    const QString crlf = QStringLiteral("\r\n");
    return cabecera + crlf + regla + crlf + mensaje + crlf + regla + crlf + pie;
}

QString LineaRegistroError(const QDateTime& momento, const QString& mensaje) {
    const QLocale local = QLocale::system();
    const QString fecha = local.toString(momento.date(), QLocale::ShortFormat) + u' ' +
                          local.toString(momento.time(), QLocale::LongFormat);
    return QStringLiteral("%1 -> %2").arg(fecha, mensaje);
}

bool AnadirRegistroError(const QString& ruta, const QString& linea) {
    QFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    QString texto = linea;
    // The order matters: without the first step, a CR LF would turn into two line ends. Example:
    // "a\r\nb\rc" becomes "a\r\nb\r\nc".
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    texto.replace(u'\n', QLatin1String("\r\n"));
    texto += QLatin1String("\r\n");
    const QByteArray bytes = texto.toLocal8Bit();
    // A partial write counts as failure, just as a failed open does.
    const bool bien = archivo.write(bytes) == bytes.size();
    archivo.close();
    return bien;
}

bool EsEsquinaCerrar(const QPoint& p, const QRect& ventana) {
    // A 20-pixel square at the window's top-left corner, in screen coordinates.
    return p.y() <= ventana.top() + 20 && p.x() <= ventana.left() + 20;
}

bool EsFranjaMenuDerecho(const QPoint& p, const QRect& ventana) {
    // Checks only the height, so the whole width of the top 33 pixels counts.
    return p.y() <= ventana.top() + 33;
}

bool EsEsquinaMenuIzquierdo(const QPoint& p, const QRect& ventana) {
    // The same 33-pixel height, limited to a square at the left corner.
    return p.y() <= ventana.top() + 33 && p.x() <= ventana.left() + 33;
}
