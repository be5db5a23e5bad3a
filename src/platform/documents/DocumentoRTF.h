#pragma once
// The rich-text reader: the plain text that a rich edit control shows for an RTF document.
// Paragraphs and line breaks become CR LF, table cells are separated by tabs and rows end a
// line; a final paragraph mark does not add an empty last line.
#include <QByteArray>
#include <QString>

namespace platform {

// The text of the RTF file; raises vcl::EFileError when it cannot be read and
// vcl::Exception when it is not RTF or is broken (truncated, nested too deeply).
QString LeerDocumentoRTF(const QString& ruta);

// The same for RTF already in memory.
QString LeerDocumentoRTF(const QByteArray& datos);

}  // namespace platform
