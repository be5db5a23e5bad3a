// libFuzzer target: decoding plain-text files and cutting them into lines, and telling what a
// file named as a word-processor document holds.
#include "platform/documents/ContenidoDocumento.h"
#include "platform/text/TextoArchivo.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
    const QByteArray bytes(reinterpret_cast<const char*>(datos), qsizetype(tamano));
    const QString texto = platform::DecodificarTexto(bytes);
    if (texto.size() > bytes.size()) __builtin_trap();
    qsizetype total = 0;
    for (const QString& linea : platform::DividirLineas(texto)) {
        if (linea.contains(u'\r') || linea.contains(u'\n')) __builtin_trap();
        total += linea.size();
    }
    if (total > texto.size()) __builtin_trap();
    // Text with a NUL is never taken for text.
    const platform::tContenido contenido = platform::ReconocerContenido(bytes);
    if ((contenido == platform::tContenido::Texto || contenido == platform::tContenido::Marcado) && texto.contains(QChar(0)))
        __builtin_trap();
    return 0;
}
