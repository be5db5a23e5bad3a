#pragma once
// The language list "LgAll.ini": one language per line, written name "=" code.
#include <QString>
#include <QStringList>
#include <QVector>

struct tIdiomaLista {
    QString Nombre;  // the text before the first "=" (empty for a line without one)
    QString Codigo;  // the text after the first "=" of the first line with this name (case ignored)
};

// Every line is a language, a blank one included.
QVector<tIdiomaLista> LeerListaIdiomas(const QStringList& lineas);
