#include "platform/documents/DocumentoProcesador.h"

#include "platform/documents/ConversionLibreOffice.h"
#include "platform/documents/DocumentoOOXML.h"
#include "platform/documents/DocumentoRTF.h"
#include "platform/vcl/Excepciones.h"

#include <QFile>

namespace platform {

namespace {

enum class Contenido { Zip, Ole2, Rtf, Otro };

Contenido Reconocer(const QByteArray& cabecera) {
    if (cabecera.startsWith("PK\x03\x04") || cabecera.startsWith("PK\x05\x06")) return Contenido::Zip;
    if (cabecera.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return Contenido::Ole2;
    QByteArray inicio = cabecera;
    if (inicio.startsWith("\xEF\xBB\xBF")) inicio.remove(0, 3);
    if (inicio.trimmed().startsWith("{\\rtf")) return Contenido::Rtf;
    return Contenido::Otro;
}

}  // namespace

QString LeerDocumentoProcesador(const QString& ruta) {
    QByteArray cabecera;
    {
        QFile archivo(ruta);
        if (!archivo.open(QIODevice::ReadOnly))
            throw vcl::EFileError(QStringLiteral("Cannot open file \"%1\". %2").arg(ruta, archivo.errorString()));
        cabecera = archivo.read(64);
    }
    switch (Reconocer(cabecera)) {
        case Contenido::Zip:
            try {
                return LeerDocumentoOOXML(ruta);
            } catch (const ENoEsOOXML&) {
                return LeerConLibreOffice(ruta);
            }
        case Contenido::Ole2: return LeerConLibreOffice(ruta, FiltroLibreOffice::Word97);
        case Contenido::Rtf: return LeerDocumentoRTF(ruta);
        case Contenido::Otro: break;
    }
    return LeerConLibreOffice(ruta);
}

}  // namespace platform
