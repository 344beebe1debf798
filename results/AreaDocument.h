#pragma once
// The area's document as an RTF document and back.

#include "results/RtfContent.h"
#include "results/WorkProgress.h"

#include <QString>
#include <memory>

class QIODevice;
class QTextDocument;
class QPlainTextEdit;

namespace velomat {

/// Writes `document` to `out` as an RTF document: each block a paragraph, paragraphs
/// separated by \par (an empty last block is a last line that ends with a line break), in
/// the document's default font plus each fragment's own formatting. False when a write
/// to `out` failed.
bool WriteDocumentRtf(const QTextDocument& document, QIODevice& out);

/// A new document for the box `memo` holding `content`, each '\n' a new block, each run in
/// its formatting over the box's default font, in the settings of the box's document. The
/// text goes in piece by piece, between which `progress` hears how far it got: when it
/// answers false, the document is dropped and nullptr comes back. The box is not touched.
std::unique_ptr<QTextDocument> BuildAreaDocument(const QPlainTextEdit& memo,
                                                 const RtfContent& content,
                                                 const WorkProgress& progress = {});

/// Makes `document` the box's whole content, in the wrap mode it needs (ResultMemo); the
/// caret goes to the start, and the box's previous document is deleted.
void ShowAreaDocument(QPlainTextEdit& memo, std::unique_ptr<QTextDocument> document);

} // namespace velomat
