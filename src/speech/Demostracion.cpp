/*
 * Builds the speech-markup demonstration by walking a fixed list of pieces in order and joining
 * them with nothing in between. A numbered piece pulls the TextHelp sentence of that number from a
 * language file's lines; the rest are literal speech tags or CR LF. CargarDemostracion picks the
 * file through ArchivoDemostracion, reads its lines and passes them to TextoDemostracion.
 */
#include "speech/Demostracion.h"

#include "app/QeFunciones.h"
#include "platform/text/TextoArchivo.h"

#include <QFileInfo>

// The list is built on the first call and shared by every later one; its order is the order of the
// output text, and pieces with Frase 0 carry the fixed text.
const QList<tPiezaDemostracion>& PiezasDemostracion() {
    static const QString CRLF = QStringLiteral("\r\n");
    static const QList<tPiezaDemostracion> piezas = {
        {1, {}},
        {0, QStringLiteral(" <silence msec=\"100\"/>")},
        {2, {}},
        {0, CRLF},
        {0, QStringLiteral("<volume level=\"50\">")},
        {3, {}},
        {0, QStringLiteral("</volume>")},
        {0, CRLF},
        {0, CRLF},
        {0, QStringLiteral("<rate absspeed=\"5\">")},
        {4, {}},
        {0, QStringLiteral("</rate>")},
        {0, CRLF},
        {0, QStringLiteral("<rate absspeed=\"-5\">")},
        {5, {}},
        {0, QStringLiteral("</rate>")},
        {0, CRLF},
        {0, CRLF},
        {0, QStringLiteral("<pitch absmiddle=\"10\">")},
        {6, {}},
        {0, QStringLiteral("</pitch>")},
        {0, CRLF},
        {0, QStringLiteral("<pitch absmiddle=\"-10\">")},
        {7, {}},
        {0, QStringLiteral("</pitch>")},
        {0, CRLF},
        {0, CRLF},
        {8, {}},
        {0, CRLF},
        {0, QStringLiteral("<rate speed=\"-5\"><spell>ABCDEFG</spell></rate>.")},
        {0, CRLF},
        {0, CRLF},
        {9, {}},
        {0, CRLF},
        {0, QStringLiteral("<context id=\"date_")},
        {10, {}},
        {0, QStringLiteral("\">")},
        {11, {}},
        {0, QStringLiteral("</context>.")},
        {0, CRLF},
        {0, CRLF},
        {12, {}},
        {0, CRLF},
        {0, QStringLiteral("<context id=\"time\">13:57</context>.")},
        {0, CRLF},
        {0, CRLF},
        {13, {}},
    };
    return piezas;
}

QString TextoDemostracion(const QStringList& lineasIdioma) {
    QString d;
    for (const auto& pieza : PiezasDemostracion()) {
        // Sentence 10 lands inside the context tag's id attribute, right after "date_", so its
        // value forms part of the attribute rather than spoken text.
        if (pieza.Frase > 0)
            d += BuscarTextoEnLineas(lineasIdioma, QStringLiteral("TextHelp") + QString::number(pieza.Frase));
        else
            d += pieza.Texto;
    }
    return d;
}

// `carpeta` is joined directly, so it must end with a separator: with "dir/" and voice "es",
// "dir/Lges.ini" is used when it exists as a regular file.
QString ArchivoDemostracion(const QString& carpeta, const QString& idiomaVoz, const QString& idiomaInterfaz) {
    if (!idiomaVoz.isEmpty()) {
        const QString ruta = carpeta + QStringLiteral("Lg") + idiomaVoz + QStringLiteral(".ini");
        if (QFileInfo(ruta).isFile()) return ruta;
    }
    // The fallback file is not checked here; a missing one only fails when it is read.
    return carpeta + QStringLiteral("Lg") + idiomaInterfaz + QStringLiteral(".ini");
}

QString CargarDemostracion() {
    const QString ruta = ArchivoDemostracion(CarpetaARC, VozSeleccionada.Idioma, IdiomaActual);
    return TextoDemostracion(platform::LeerLineas(ruta));
}
