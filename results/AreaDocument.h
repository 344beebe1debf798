#pragma once
// The area's document as an RTF document and back.

#include "results/RtfContent.h"
#include "results/WorkProgress.h"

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
/// run in its formatting over the box's default font; the caret goes to the start.
///
/// The content goes into a new document, in the settings of the box's, which the box shows
/// from the start (so the box lays out only what it shows, never every line). The text goes
/// in piece by piece, between which `progress` hears how far it got: when it answers false,
/// the box gets its previous document back, as it was, and false comes back. Otherwise the
/// previous document is deleted.
bool ShowAreaContent(QPlainTextEdit& memo, const RtfContent& content,
                     const WorkProgress& progress = {});

} // namespace velomat
