#pragma once
// Documents that only a full word processor reads (Word 97-2003 .doc and other formats) are
// turned into plain text by LibreOffice, run headless as a separate process.
#include "platform/vcl/Excepciones.h"

#include <QString>

namespace platform {

// Raised when LibreOffice did not finish within its time limit (and was stopped).
class ETiempoAgotado : public vcl::Exception { using Exception::Exception; };

// The time LibreOffice is given for one document when no limit is passed; tests shorten it.
inline constexpr int kPlazoLibreOfficeMs = 60000;
void FijarPlazoLibreOffice(int ms);
int PlazoLibreOffice();

enum class FiltroLibreOffice {
    Detectar,  // LibreOffice recognises the format itself
    Word97,    // a Word 97-2003 binary document (OLE2 container)
};

// The plain text of the document with CR LF line breaks and no line break after the last
// paragraph. LibreOffice runs with a private profile folder of its own (profile folders that
// dead processes left behind are removed first), is stopped with every process it started
// after `limiteMs` (negative: PlazoLibreOffice()) and when this process dies, and its output
// is bounded. Raises ETiempoAgotado when time runs out and vcl::Exception when soffice is not
// in PATH, the document cannot be loaded or the process fails.
QString LeerConLibreOffice(const QString& ruta, FiltroLibreOffice filtro = FiltroLibreOffice::Detectar,
                           int limiteMs = -1);

}  // namespace platform
