#pragma once
// Builds small ZIP archives in memory for tests and benchmarks (stored or deflated entries),
// with Qt alone, so that packages with any content can be made on the spot. A declared size
// may be given that differs from the real one, to build lying archives.
#include <QByteArray>
#include <QString>
#include <QtEndian>

#include <vector>

namespace prueba {

class ZipPrueba {
public:
    // Adds an entry; `declarado` < 0 means the real inflated size.
    void Anadir(const QByteArray& nombre, const QByteArray& datos, bool comprimir = true, qint64 declarado = -1) {
        Entrada e;
        e.nombre = nombre;
        e.crc = Crc32(datos);
        e.tamano = declarado < 0 ? quint32(datos.size()) : quint32(declarado);
        e.metodo = comprimir ? 8 : 0;
        e.datos = comprimir ? Deflate(datos) : datos;
        entradas_.push_back(e);
    }

    QByteArray Bytes() const {
        QByteArray zip, central;
        for (const Entrada& e : entradas_) {
            const quint32 desplazamiento = quint32(zip.size());
            Cabecera(zip, 0x04034b50, e, -1);
            zip += e.nombre;
            zip += e.datos;
            Cabecera(central, 0x02014b50, e, qint64(desplazamiento));
            central += e.nombre;
        }
        const quint32 inicioCentral = quint32(zip.size());
        zip += central;
        U32(zip, 0x06054b50);
        U16(zip, 0); U16(zip, 0);
        U16(zip, quint16(entradas_.size())); U16(zip, quint16(entradas_.size()));
        U32(zip, quint32(central.size())); U32(zip, inicioCentral);
        U16(zip, 0);
        return zip;
    }

    // Raw deflate data: qCompress gives a 4-byte length, a 2-byte zlib header, the deflate
    // stream and a 4-byte checksum.
    static QByteArray Deflate(const QByteArray& datos) {
        const QByteArray z = qCompress(datos, 1);
        return z.mid(6, z.size() - 10);
    }

    static quint32 Crc32(const QByteArray& datos) {
        static const std::vector<quint32> tabla = [] {
            std::vector<quint32> t(256);
            for (quint32 i = 0; i < 256; ++i) {
                quint32 c = i;
                for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
                t[i] = c;
            }
            return t;
        }();
        quint32 crc = 0xFFFFFFFFu;
        for (char b : datos) crc = tabla[(crc ^ quint8(b)) & 0xFF] ^ (crc >> 8);
        return crc ^ 0xFFFFFFFFu;
    }

private:
    struct Entrada {
        QByteArray nombre, datos;
        quint32 crc = 0, tamano = 0;
        quint16 metodo = 0;
    };

    static void U16(QByteArray& b, quint16 v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
    static void U32(QByteArray& b, quint32 v) { U16(b, quint16(v & 0xFFFF)); U16(b, quint16(v >> 16)); }

    // A local header (desplazamiento < 0) or a central-directory header.
    static void Cabecera(QByteArray& b, quint32 firma, const Entrada& e, qint64 desplazamiento) {
        U32(b, firma);
        if (desplazamiento >= 0) U16(b, 20);  // made by
        U16(b, 20);                           // needed to extract
        U16(b, 0x0800);                       // UTF-8 names
        U16(b, e.metodo);
        U16(b, 0); U16(b, 0x21);              // time, date
        U32(b, e.crc);
        U32(b, quint32(e.datos.size()));
        U32(b, e.tamano);
        U16(b, quint16(e.nombre.size()));
        U16(b, 0);                            // extra field
        if (desplazamiento >= 0) {
            U16(b, 0); U16(b, 0); U16(b, 0);  // comment, disk, internal attributes
            U32(b, 0);                        // external attributes
            U32(b, quint32(desplazamiento));
        }
    }

    std::vector<Entrada> entradas_;
};

// A minimal word-processor package around the body XML of word/document.xml.
inline QByteArray PaqueteDocx(const QByteArray& cuerpo, const QByteArray& antesDelCuerpo = QByteArray()) {
    ZipPrueba zip;
    zip.Anadir("[Content_Types].xml",
               "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
               "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
               "<Override PartName=\"/word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>");
    zip.Anadir("_rels/.rels",
               "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
               "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    zip.Anadir("word/document.xml",
               antesDelCuerpo +
               "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
               "xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\"><w:body>" +
               cuerpo + "</w:body></w:document>");
    return zip.Bytes();
}

}  // namespace prueba
