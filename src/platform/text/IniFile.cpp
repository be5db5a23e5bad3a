/*
 * Reads and writes INI-style settings by reading the whole file again on every call. Leer decodes
 * the file into lines and records whether it exists, whether it is UTF-16 and whether it could not
 * be read; Guardar writes every line back through QSaveFile. ReadString scans for the first
 * matching section and key, and the integer and boolean readers parse that string with
 * TextoAEntero. WriteString replaces the first matching key in place or inserts a new line, and
 * refuses to save over a file that Leer could not read.
 */
#include "platform/text/IniFile.h"

#include "platform/text/TextoArchivo.h"
#include "platform/vcl/Excepciones.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

namespace {

// A header is any trimmed line starting with '['; its name is the trimmed text before the first
// ']', so "[ Main ] x" names "Main".
bool EsCabecera(const QString& linea, QString* nombre) {
    const QString t = linea.trimmed();
    if (!t.startsWith(u'[')) return false;
    const qsizetype fin = t.indexOf(u']');
    if (fin < 0) return false;
    if (nombre) *nombre = t.mid(1, fin - 1).trimmed();
    return true;
}

// The line is split at the first '=', so "a=b=c" gives key "a" and value "b=c".
bool ClaveDeLinea(const QString& linea, QString* clave, QString* valor) {
    const qsizetype igual = linea.indexOf(u'=');
    if (igual < 0) return false;
    *clave = linea.left(igual).trimmed();
    if (valor) {
        QString v = linea.mid(igual + 1).trimmed();
        // Only one pair of matching outer quotes is removed: a value of 'x' becomes x, while 'x"
        // is kept as written.
        if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        *valor = v;
    }
    return true;
}

// Why a file could not be read; never empty, since an empty reason means a readable file.
QString Motivo(const QFile& archivo) {
    const QString motivo = archivo.errorString();
    return motivo.isEmpty() ? QStringLiteral("read error") : motivo;
}

bool Iguales(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

bool TextoAEntero(const QString& texto, int& valor) {
    const QString t = texto.trimmed();
    qsizetype i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) negativo = t[i++] == u'-';
    int base = 10;
    if (i < t.size() && t[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < t.size() && t[i] == u'0' && (t[i + 1] == u'x' || t[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // An empty text, or a sign or prefix with no digits after it, is no integer.
    if (i >= t.size()) return false;
    qint64 acumulado = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        int digito;
        if (c >= u'0' && c <= u'9') digito = c - u'0';
        else if (base == 16 && c >= u'a' && c <= u'f') digito = c - u'a' + 10;
        else if (base == 16 && c >= u'A' && c <= u'F') digito = c - u'A' + 10;
        else return false;
        acumulado = acumulado * base + digito;
        // Stopping once the value passes 32 bits also keeps the 64-bit accumulator from
        // overflowing on a long run of digits.
        if (acumulado > 0xFFFFFFFFLL) return false;
    }
    if (base == 10) {
        // The negative limit is one larger, so "-2147483648" is accepted while "2147483648" is
        // not.
        if (negativo ? acumulado > 2147483648LL : acumulado > 2147483647LL) return false;
        valor = static_cast<int>(negativo ? -acumulado : acumulado);
    } else {
        // Hexadecimal values cover the whole 32-bit pattern, as the class library reads them.
        const auto bits = static_cast<quint32>(acumulado);
        // "$FFFFFFFF" gives -1, and "-$1" gives the same bit pattern.
        valor = static_cast<int>(negativo ? quint32(0) - bits : bits);
    }
    return true;
}

IniFile::IniFile(QString ruta) : ruta_(std::move(ruta)) {}

IniFile::Contenido IniFile::Leer() const {
    Contenido c;
    QFile archivo(ruta_);
    if (!archivo.open(QIODevice::ReadOnly)) {
        // A file that is there but cannot be read must not be taken for a missing one.
        if (QFileInfo(ruta_).exists()) c.fallo = Motivo(archivo);
        return c;
    }
    const QByteArray bytes = archivo.readAll();
    if (archivo.error() != QFileDevice::NoError) {
        c.fallo = Motivo(archivo);
        return c;
    }
    c.existe = true;
    // c.utf16 only decides how Guardar encodes the file; the decoding itself is left to
    // DecodificarTexto.
    c.utf16 = bytes.startsWith("\xFF\xFE");
    c.lineas = DividirLineas(DecodificarTexto(bytes));
    return c;
}

void IniFile::Guardar(const Contenido& c) const {
    // Writing what was read would replace content that could not be read: refused.
    if (!c.fallo.isEmpty())
        throw vcl::EIniFileException(
            QStringLiteral("Unable to write to %1: the file cannot be read (%2), so it is left as it is")
                .arg(ruta_, c.fallo));
    QString texto;
    for (const QString& l : c.lineas) {
        texto += l;
        // Every line ends in CR LF, the last one included.
        texto += QStringLiteral("\r\n");
    }
    QByteArray bytes;
    if (c.utf16) {
        bytes.append("\xFF\xFE", 2);
        // Each UTF-16 unit is written low byte first, after the FF FE mark.
        for (QChar ch : texto) {
            bytes.append(char(ch.unicode() & 0xFF));
            bytes.append(char(ch.unicode() >> 8));
        }
    } else {
        bytes = texto.toUtf8();
    }
    QSaveFile archivo(ruta_);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    if (!archivo.open(QIODevice::WriteOnly) || archivo.write(bytes) != bytes.size() || !archivo.commit())
        throw vcl::EIniFileException(QStringLiteral("Unable to write to %1").arg(ruta_));
}

QString IniFile::ReadString(const QString& seccion, const QString& clave, const QString& defecto) const {
    const Contenido c = Leer();
    bool enSeccion = false;
    for (const QString& linea : c.lineas) {
        QString nombre;
        if (EsCabecera(linea, &nombre)) {
            // Only the first section with that name is searched, because the next header ends the
            // search.
            if (enSeccion) break;
            enSeccion = Iguales(nombre, seccion);
            continue;
        }
        if (!enSeccion) continue;
        QString k, v;
        if (ClaveDeLinea(linea, &k, &v) && Iguales(k, clave)) return v;
    }
    // A missing file, an unreadable file, a missing section and a missing key all give the
    // default.
    return defecto;
}

bool IniFile::ValueExists(const QString& seccion, const QString& clave) const {
    const QString marca = QStringLiteral("\x01\x02");
    // The key counts as present when ReadString returns anything other than the marker passed as
    // the default.
    return ReadString(seccion, clave, marca) != marca;
}

int IniFile::ReadInteger(const QString& seccion, const QString& clave, int defecto) const {
    int valor = defecto;
    // An empty or malformed value leaves the default.
    if (!TextoAEntero(ReadString(seccion, clave, QString()), valor)) return defecto;
    return valor;
}

bool IniFile::ReadBool(const QString& seccion, const QString& clave, bool defecto) const {
    // Any nonzero integer reads as true, hexadecimal included; a text such as "true" is not an
    // integer, so it gives the default.
    return ReadInteger(seccion, clave, defecto ? 1 : 0) != 0;
}

void IniFile::WriteString(const QString& seccion, const QString& clave, const QString& valor) {
    Contenido c = Leer();
    const QString nueva = clave + u'=' + valor;
    qsizetype inicioSeccion = -1;
    qsizetype ultimaDeSeccion = -1;
    for (qsizetype i = 0; i < c.lineas.size(); ++i) {
        QString nombre;
        if (EsCabecera(c.lineas[i], &nombre)) {
            // As in ReadString, only the first matching section is changed.
            if (inicioSeccion >= 0) break;
            if (Iguales(nombre, seccion)) {
                inicioSeccion = i;
                ultimaDeSeccion = i;
            }
            continue;
        }
        if (inicioSeccion < 0) continue;
        QString k;
        if (ClaveDeLinea(c.lineas[i], &k, nullptr) && Iguales(k, clave)) {
            c.lineas[i] = nueva;
            // The key keeps its place in the file, and its whole line is rewritten as key=value
            // with the caller's spelling of the key.
            Guardar(c);
            return;
        }
        // Blank lines are not counted, so a new key goes right after the section's last entry and
        // before the blank lines that separate it from the next section.
        if (!c.lineas[i].trimmed().isEmpty()) ultimaDeSeccion = i;
    }
    if (inicioSeccion >= 0) {
        c.lineas.insert(ultimaDeSeccion + 1, nueva);
    } else {
        // With no such section, a header and the key are appended at the end; a missing file is
        // created this way.
        c.lineas.append(u'[' + seccion + u']');
        c.lineas.append(nueva);
    }
    Guardar(c);
}

void IniFile::WriteInteger(const QString& seccion, const QString& clave, int valor) {
    WriteString(seccion, clave, QString::number(valor));
}

void IniFile::WriteBool(const QString& seccion, const QString& clave, bool valor) {
    WriteString(seccion, clave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace platform
