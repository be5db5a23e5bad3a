#include "main_window/ListaIdiomas.h"

namespace {

QString NombreDe(const QString& linea) {
    const int igual = linea.indexOf(u'=');
    return igual < 0 ? QString() : linea.left(igual);
}

// The code for a name: after the first "=" of the first line that has an "=" and whose name
// equals it, letter case ignored; empty when there is none.
QString CodigoDe(const QStringList& lineas, const QString& nombre) {
    for (const QString& linea : lineas) {
        const int igual = linea.indexOf(u'=');
        if (igual < 0) continue;
        if (QString::compare(linea.left(igual), nombre, Qt::CaseInsensitive) == 0) return linea.mid(igual + 1);
    }
    return QString();
}

}  // namespace

QVector<tIdiomaLista> LeerListaIdiomas(const QStringList& lineas) {
    QVector<tIdiomaLista> idiomas;
    idiomas.reserve(lineas.size());
    for (const QString& linea : lineas) {
        const QString nombre = NombreDe(linea);
        idiomas.append({nombre, CodigoDe(lineas, nombre)});
    }
    return idiomas;
}
