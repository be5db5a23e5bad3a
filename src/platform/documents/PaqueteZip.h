#pragma once
// Reading parts of a ZIP package (the container of .docx and its kin) with limits, so that a
// hostile archive cannot make the program inflate without bound.
#include <QByteArray>
#include <QString>

struct zip;

namespace platform {

class PaqueteZip {
public:
    // Largest part the program will inflate, and the largest ratio of inflated to stored
    // size that a part may show once it is past a few megabytes.
    static constexpr qint64 kTamanoMaximo = 64 * 1024 * 1024;
    static constexpr qint64 kProporcionMaxima = 500;

    // Opens the package from memory (the bytes are kept) or from a file; raises
    // vcl::Exception when it is not a readable ZIP archive.
    explicit PaqueteZip(const QByteArray& datos);
    explicit PaqueteZip(const QString& ruta);
    ~PaqueteZip();
    PaqueteZip(const PaqueteZip&) = delete;
    PaqueteZip& operator=(const PaqueteZip&) = delete;

    // Whether a part of that name exists (names compared without letter case, as the
    // package format says).
    bool Contiene(const QString& nombre) const;

    // The inflated bytes of a part; raises vcl::Exception when it is missing, damaged,
    // encrypted or larger than `limite`.
    QByteArray Leer(const QString& nombre, qint64 limite = kTamanoMaximo) const;

private:
    qint64 Indice(const QString& nombre) const;

    QByteArray datos_;
    zip* zip_ = nullptr;
};

}  // namespace platform
