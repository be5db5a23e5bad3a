#pragma once
// An INI file that behaves like the system's private-profile functions: sections and keys
// compared without letter case, values trimmed, every read taken from the file and every
// write put on disk at once. A file that starts with FF FE is kept in UTF-16LE; any other
// is 8-bit text (written as UTF-8, read with the no-mark rule of TextoArchivo).
#include <QString>
#include <QStringList>

namespace platform {

class IniFile {
public:
    explicit IniFile(QString ruta);

    const QString& FileName() const { return ruta_; }

    QString ReadString(const QString& seccion, const QString& clave, const QString& defecto) const;
    // Decimal, or hexadecimal with a "0x" or "$" prefix; anything else gives the default.
    int ReadInteger(const QString& seccion, const QString& clave, int defecto) const;
    // True when the value reads as a nonzero integer.
    bool ReadBool(const QString& seccion, const QString& clave, bool defecto) const;
    bool ValueExists(const QString& seccion, const QString& clave) const;

    // Raise vcl::EIniFileException when the file cannot be written, and also when it is there
    // but cannot be read: it is then left byte for byte as it is. Reads of such a file give
    // the defaults.
    void WriteString(const QString& seccion, const QString& clave, const QString& valor);
    void WriteInteger(const QString& seccion, const QString& clave, int valor);
    void WriteBool(const QString& seccion, const QString& clave, bool valor);

private:
    struct Contenido {
        QStringList lineas;
        bool utf16 = false;
        bool existe = false;
        QString fallo;  // why a file that is there could not be read
    };
    Contenido Leer() const;
    void Guardar(const Contenido& contenido) const;

    QString ruta_;
};

// Converts text to an integer the way the class library's StrToInt does: optional blanks,
// an optional sign, then decimal digits or "0x"/"$" and hexadecimal digits. False when the
// text is no integer in the 32-bit range.
bool TextoAEntero(const QString& texto, int& valor);

}  // namespace platform
