#pragma once
// Bringing a document's text into the main window's memo: word-processor documents, rich
// text and plain text, chosen by the file's extension.
#include <QString>

// The ways a document is read.
enum class tFormaImportacion {
    Procesador,        // an extension starting ".DOC" (.doc, .docx, .docm, .document...)
    TextoEnriquecido,  // exactly ".RTF"
    TextoPlano,        // anything else, or no extension
};

// The extension of a path, upper-cased, from its last point that follows the last "/" (point
// included); empty when the name has none.
QString ExtensionDocumento(const QString& Archivo);

// How the document at a path is read, by its extension.
tFormaImportacion FormaImportacion(const QString& Archivo);

// The file-type filter of the import's file dialog: all four kinds together first, then
// word-processor, rich-text and plain-text documents.
QString FiltroImportacion();

// The folder part of a path: everything up to and including its last "/"; empty when none.
QString CarpetaDeArchivo(const QString& Archivo);

// Replaces the memo's text with the text of the document at `Archivo`. A document that cannot
// be read gives the import's warning and leaves the memo as it was. While a word-processor
// document is read, the hourglass and the progress text show; the reading runs on a worker
// thread and the window keeps painting, with the user's input to the program held off.
void ImportarDocumento(const QString& Archivo);
