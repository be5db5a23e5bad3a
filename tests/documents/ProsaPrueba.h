#pragma once
// Shared by the import benchmarks: reproducible prose in Spanish (with accents and the odd
// non-Latin word) and temporary files that hold the generated inputs.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

namespace prueba {

class Prosa {
public:
    // The next word, drawn from a fixed list with a fixed generator.
    QString Palabra() {
        static const QStringList palabras = QStringLiteral(
            "el la de que y en un una por con para como más pero sus también fue había año "
            "canción niño corazón árbol después según información línea párrafo música "
            "pingüino camión jamás está aquí allá mañana tarde noche ciudad país gobierno "
            "trabajo historia mundo vida tiempo día forma parte caso lugar persona hombre mujer "
            "Ærø Привет 日本 über façade naïve crème").split(u' ');
        estado_ = estado_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return palabras[int((estado_ >> 33) % uint64_t(palabras.size()))];
    }

    // A sentence of 6 to 20 words ending in a full stop.
    QString Frase() {
        estado_ = estado_ * 6364136223846793005ULL + 1442695040888963407ULL;
        const int n = 6 + int((estado_ >> 40) % 15);
        QString frase = Palabra();
        frase[0] = frase[0].toUpper();
        for (int i = 1; i < n; ++i) frase += u' ' + Palabra();
        return frase + u'.';
    }

private:
    uint64_t estado_ = 12345;
};

// Writes the bytes into a file of the temporary folder and gives its path.
inline QString Escribir(const QTemporaryDir& carpeta, const QString& nombre, const QByteArray& bytes) {
    const QString ruta = carpeta.filePath(nombre);
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(ruta));
    return ruta;
}

}  // namespace prueba
