// libFuzzer target: the rich-text reader on any bytes.
#include "platform/documents/DocumentoRTF.h"
#include "platform/vcl/Excepciones.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    try {
        const QString texto = platform::LeerDocumentoRTF(bytes);
        // Text never outgrows its source by more than a few characters per byte.
        if (texto.size() > 4 * bytes.size() + 16) __builtin_trap();
    } catch (const vcl::Exception&) {
    }
    return 0;
}
