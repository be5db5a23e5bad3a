#pragma once
// The word-processor way of importing a document (.doc, .docx, .docm and their kin): what
// the file holds, not its name, decides how it is read:
// - a ZIP package with a word-processor main part (Office Open XML) is read natively;
// - RTF content (Word saves RTF under .doc too) goes to the rich-text reader;
// - plain text (a text file named .doc) is read as text;
// - what a word processor opens and the program does not read itself (Word 97-2003 OLE2
//   documents, OpenDocument packages, other word processors' formats, HTML and XML
//   documents) goes to LibreOffice;
// - anything else (binary content that is no document) is refused: it is never shown as text.
// Paragraphs are separated by CR LF.
#include <QString>

namespace platform {

// Raises vcl::Exception (vcl::EFileError when the file cannot be opened or is not a regular
// file of a sensible size) on any failure, LibreOffice missing from PATH included, and
// ETiempoAgotado when LibreOffice takes too long.
QString LeerDocumentoProcesador(const QString& ruta);

}  // namespace platform
