#pragma once
// Windows code pages for reading 8-bit text of documents: the code page a font's character
// set stands for, and a decoder for a code page number.
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

#include <map>

namespace platform {

// The code page of a Windows font character set (RTF \fcharset), or 0 when the set means
// "the document's own code page" (DEFAULT_CHARSET) or is unknown.
int PaginaDeJuegoCaracteres(int juego);

// Decoders by code page, created once and kept. A code page that this system cannot decode
// falls back to Windows-1252.
class DecodificadoresPaginas {
public:
    // Decodes the bytes in the code page; no state is carried from one call to the next.
    QString Decodificar(int pagina, QByteArrayView bytes);

private:
    QStringDecoder& Decodificador(int pagina);
    std::map<int, QStringDecoder> decodificadores_;
};

}  // namespace platform
