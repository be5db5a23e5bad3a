#pragma once
// Bringing a document's text into the main window's memo.
#include <QString>

// Imports the document at a path into the memo. For now only plain-text files are read
// (ImportarTextoPlano); any other document gets the import's warning and the memo stays.
void ImportarDocumento(const QString& ruta);

// Loads a plain-text file (byte-order mark, else UTF-8, else Windows-1252) into the memo,
// replacing its text. Raises vcl::EFileError when the file cannot be read.
void ImportarTextoPlano(const QString& ruta);
