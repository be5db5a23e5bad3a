/*
 * Reads the file once with LeerArchivoRegular, lets ReconocerContenido classify its bytes and
 * dispatches on the result. The in-memory readers get the bytes already read, while LibreOffice is
 * given the path and opens the file again itself.
 */
#include "platform/documents/DocumentoProcesador.h"

#include "platform/documents/ArchivoRegular.h"
#include "platform/documents/ContenidoDocumento.h"
#include "platform/documents/ConversionLibreOffice.h"
#include "platform/documents/DocumentoOOXML.h"
#include "platform/documents/DocumentoRTF.h"
#include "platform/documents/PaqueteZip.h"
#include "platform/text/TextoArchivo.h"
#include "platform/vcl/Excepciones.h"

namespace platform {

namespace {

[[noreturn]] void NoEsDocumento(const QString& ruta) {
    throw vcl::Exception(QStringLiteral("\"%1\" is neither a word-processor document nor text.").arg(ruta));
}

}  // namespace

QString LeerDocumentoProcesador(const QString& ruta) {
    const QByteArray bytes = LeerArchivoRegular(ruta);
    switch (ReconocerContenido(bytes)) {
    case tContenido::Zip:
        // Only ENoEsOOXML is caught, so a damaged or oversized package still fails with its own
        // error.
        try {
            return LeerDocumentoOOXML(bytes);
        } catch (const ENoEsOOXML&) {
            // An OpenDocument package (or its StarOffice forerunner) is left to LibreOffice;
            // any other archive is no document.
            if (!PaqueteZip(bytes).Contiene(QStringLiteral("content.xml"))) NoEsDocumento(ruta);
            // A content.xml at the package root is the test for OpenDocument; the archive is
            // reopened from the same bytes, not from disk.
            return LeerConLibreOffice(ruta);
        }
    // An OLE2 container is forced through the Word 97 filter instead of being left to detection.
    case tContenido::Ole2: return LeerConLibreOffice(ruta, FiltroLibreOffice::Word97);
    case tContenido::OtroProcesador:
    case tContenido::Marcado: return LeerConLibreOffice(ruta);
    case tContenido::Rtf: return LeerDocumentoRTF(bytes);
    case tContenido::Texto: return DecodificarTexto(bytes);
    case tContenido::Desconocido: break;
    }
    // Reached only for Desconocido, since every other case returns or throws.
    NoEsDocumento(ruta);
}

}  // namespace platform
