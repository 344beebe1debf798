#pragma once
// The area's document as an RTF document and back.

#include "results/RtfContent.h"

#include <QString>

class QIODevice;
class QTextDocument;
class QPlainTextEdit;

namespace velomat {

/// Writes `document` to `out` as an RTF document: each block a paragraph, paragraphs
/// separated by \par (an empty last block is a last line that ends with a line break), in
/// the document's default font plus each fragment's own formatting. False when a write
/// to `out` failed.
bool WriteDocumentRtf(const QTextDocument& document, QIODevice& out);

/// Replaces the whole content of the box `memo` by `content`, each '\n' a new block, each
/// run in its formatting over the box's default font; the caret goes to the start. The text
/// goes in as the box's whole new text, which the box lays out lazily from the top; only a
/// document with formatting of its own is then formatted run by run.
void ShowRtfContent(QPlainTextEdit& memo, const RtfContent& content);

/// Replaces the whole content of the box `memo` by plain `text`, each '\n' a new block, in
/// the box's default font; the caret goes to the start.
void ShowPlainText(QPlainTextEdit& memo, const QString& text);

} // namespace velomat
