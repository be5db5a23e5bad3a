// libFuzzer target: Office Open XML reading on any bytes, both as a whole package and as
// the main document part's XML alone (where most of the structure lives).
#include "platform/documents/DocumentoOOXML.h"
#include "platform/documents/TextoWordML.h"
#include "platform/vcl/Excepciones.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    try {
        platform::LeerDocumentoOOXML(bytes);
    } catch (const vcl::Exception&) {
    }
    try {
        platform::TextoWordML(bytes);
    } catch (const vcl::Exception&) {
    }
    return 0;
}
