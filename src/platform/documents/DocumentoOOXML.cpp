/*
 * Extracts the text of an Office Open XML word-processor package, either from a file path or from
 * bytes already in memory. Both entry points build a PaqueteZip and share LeerPaquete. LeerPaquete
 * asks the package relationships for the main document part, falls back to word/document.xml, and
 * hands that part's bytes to TextoWordML. A package offering neither raises ENoEsOOXML, so the
 * caller can try another reader.
 */
#include "platform/documents/DocumentoOOXML.h"

#include "platform/documents/PaqueteZip.h"
#include "platform/documents/TextoWordML.h"

#include <QUrl>

#include <pugixml.hpp>

#include <cstring>

namespace platform {

namespace {

// The relationship part is small in any real package.
constexpr qint64 kTamanoRelaciones = 1024 * 1024;

bool TerminaEn(const char* texto, const char* final) {
    const std::size_t n = std::strlen(texto), m = std::strlen(final);
    return n >= m && !std::strcmp(texto + n - m, final);
}

// The main document part named by the package relationships ("_rels/.rels"), without a
// leading slash; empty when the package names none.
QString PartePrincipalDeRelaciones(const PaqueteZip& paquete) {
    const QString relaciones = QStringLiteral("_rels/.rels");
    if (!paquete.Contiene(relaciones)) return QString();
    const QByteArray xml = paquete.Leer(relaciones, kTamanoRelaciones);
    pugi::xml_document documento;
    if (!documento.load_buffer(xml.constData(), xml.size())) return QString();
    for (pugi::xml_node r : documento.document_element().children()) {
        // Matching by suffix also accepts a namespace-prefixed element name such as
        // "x:Relationship".
        if (!TerminaEn(r.name(), "Relationship")) continue;
        // Only the last segment of the type URI is compared, so any base ending in /officeDocument
        // qualifies.
        if (!TerminaEn(r.attribute("Type").value(), "/officeDocument")) continue;
        // An external target lies outside the package and cannot be read from it.
        if (!std::strcmp(r.attribute("TargetMode").value(), "External")) continue;
        // The target is percent-decoded and its leading slashes are dropped, so
        // "/word/document.xml" becomes "word/document.xml", the form the fallback name uses.
        QString destino = QUrl::fromPercentEncoding(QByteArray(r.attribute("Target").value()));
        while (destino.startsWith(u'/')) destino.remove(0, 1);
        if (!destino.isEmpty()) return destino;
    }
    return QString();
}

QString LeerPaquete(const PaqueteZip& paquete) {
    QString principal = PartePrincipalDeRelaciones(paquete);
    // A named part that the package lacks is treated like no name at all.
    if (principal.isEmpty() || !paquete.Contiene(principal)) {
        if (!paquete.Contiene(QStringLiteral("word/document.xml")))
            throw ENoEsOOXML(QStringLiteral("The package holds no word-processor document."));
        principal = QStringLiteral("word/document.xml");
    }
    return TextoWordML(paquete.Leer(principal));
}

}  // namespace

QString LeerDocumentoOOXML(const QString& ruta) {
    const PaqueteZip paquete(ruta);
    return LeerPaquete(paquete);
}

QString LeerDocumentoOOXML(const QByteArray& datos) {
    const PaqueteZip paquete(datos);
    return LeerPaquete(paquete);
}

}  // namespace platform
