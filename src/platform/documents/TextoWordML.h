#pragma once
// The plain text of a WordprocessingML main document part (word/document.xml), as the word
// processor's plain-text export gives it:
// - body paragraphs separated by CR LF, no line break after the last one;
// - w:tab and w:ptab as tabs, w:br and w:cr as CR LF (a space inside a table cell);
// - a table row is one line, its cells separated by tabs, the paragraphs of one cell joined
//   with spaces;
// - fields give their shown result, never their instructions;
// - the paragraphs of a text box follow the paragraph that anchors it;
// - deleted revisions, headers, footers, notes and comments are left out (they live in
//   other parts or are not part of the current text).
#include <QByteArray>
#include <QString>

namespace platform {

// Raises vcl::Exception when the XML is not well formed or is not a WordprocessingML document.
QString TextoWordML(const QByteArray& xml);

}  // namespace platform
