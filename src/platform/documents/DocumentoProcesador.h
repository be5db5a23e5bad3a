#pragma once
// The word-processor way of importing a document (.doc, .docx, .docm and their kin): what
// the file holds, not its name, decides how it is read:
// - a ZIP package with a word-processor main part (Office Open XML) is read natively;
// - RTF content (Word saves RTF under .doc too) goes to the rich-text reader;
// - anything else (Word 97-2003 binary documents, OpenDocument, HTML...) goes to LibreOffice.
// Paragraphs are separated by CR LF.
#include <QString>

namespace platform {

// Raises vcl::Exception (vcl::EFileError when the file cannot be opened) on any failure,
// LibreOffice missing from PATH included.
QString LeerDocumentoProcesador(const QString& ruta);

}  // namespace platform
