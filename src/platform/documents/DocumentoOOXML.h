#pragma once
// Word-processor documents in the Office Open XML package format (.docx, .docm, .dotx,
// .dotm), read natively: the main document part is found through the package
// relationships and its text is taken as TextoWordML describes.
#include "platform/vcl/Excepciones.h"

#include <QByteArray>
#include <QString>

namespace platform {

// Raised when a ZIP archive holds no word-processor main document at all (another kind of
// package, such as an OpenDocument file), so that another reader may try it.
class ENoEsOOXML : public vcl::Exception { using Exception::Exception; };

// Raise vcl::Exception when the package is damaged, too large once inflated or its
// main part is not a word-processor document; ENoEsOOXML as above.
QString LeerDocumentoOOXML(const QString& ruta);
QString LeerDocumentoOOXML(const QByteArray& datos);

}  // namespace platform
