#pragma once
// Documents that only a full word processor reads (Word 97-2003 .doc and other formats) are
// turned into plain text by LibreOffice, run headless as a separate process.
#include <QString>

namespace platform {

enum class FiltroLibreOffice {
    Detectar,  // LibreOffice recognises the format itself
    Word97,    // a Word 97-2003 binary document (OLE2 container)
};

// The plain text of the document with CR LF line breaks and no line break after the last
// paragraph. LibreOffice runs with a private profile folder of its own, is stopped (with every
// process it started) after `limiteMs`, and its output is bounded. Raises vcl::Exception when
// soffice is not in PATH, the document cannot be loaded, time runs out or the process fails.
QString LeerConLibreOffice(const QString& ruta, FiltroLibreOffice filtro = FiltroLibreOffice::Detectar,
                           int limiteMs = 60000);

}  // namespace platform
