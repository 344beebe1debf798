#pragma once
// The area's document as an RTF document and back.

#include "results/RtfContent.h"

#include <QString>

class QIODevice;
class QTextDocument;

namespace velomat {

/// Writes `document` to `out` as an RTF document: each block a paragraph, paragraphs
/// separated by \par (an empty last block is a last line that ends with a line break), in
/// the document's default font plus each fragment's own formatting. False when a write
/// to `out` failed.
bool WriteDocumentRtf(const QTextDocument& document, QIODevice& out);

/// Appends `content` at the end of `document`, each '\n' a new block, each run in its
/// formatting over the document's default font.
void InsertRtfContent(QTextDocument& document, const RtfContent& content);

/// Appends plain `text` at the end of `document`, each '\n' a new block, in the default
/// font.
void InsertPlainText(QTextDocument& document, const QString& text);

} // namespace velomat
