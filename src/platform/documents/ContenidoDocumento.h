#pragma once
// What a file named as a word-processor document really holds, told from its bytes: the
// reader is chosen by the content, and content that is no document at all is refused
// instead of being shown as text.
#include <QByteArray>
#include <QString>

namespace platform {

enum class tContenido {
    Zip,            // a ZIP archive (Office Open XML, OpenDocument...)
    Ole2,           // an OLE2 compound file (Word 97-2003)
    Rtf,            // rich text
    OtroProcesador, // another word processor's binary format (WordPerfect, early Word)
    Marcado,        // an HTML or XML document (web pages and XML documents saved by word processors)
    Texto,          // plain text
    Desconocido,    // none of these: binary content
};

tContenido ReconocerContenido(const QByteArray& bytes);

// Whether decoded text reads as text: no NUL character and only a small share of control
// characters, unpaired surrogates, private-use or unassigned code points.
bool PareceTexto(const QString& texto);

}  // namespace platform
