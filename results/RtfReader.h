#pragma once
// Reads Rich Text Format documents: those the program writes, word processors' documents
// and old rich-edit documents in code page 936.
//
// What is read: the text of the document body with \par, \line, \sect, \page and \row as
// line breaks, \tab and \cell as tabs; \uN with its \ucN fallback skipped; \'hh bytes and
// plain 8-bit text decoded by the code page of the current font's \fcharsetN (or \cpgN),
// else the document's \ansicpgN; the font and colour tables; \plain, \fN, \fsN, \b, \i,
// \ul, \ulnone and \cfN. Skipped: style sheets, document information, pictures, \binN data,
// headers, footers, footnotes, field instructions and every \* destination not named here.
//
// The reader works through the bytes in one pass with an explicit stack of at most
// kMaxRtfGroupDepth groups, so any input ends in bounded time and memory.

#include "results/RtfContent.h"

#include <QByteArrayView>
#include <optional>

namespace velomat {

/// Deepest group nesting read; a document nesting deeper is not read as RTF.
inline constexpr int kMaxRtfGroupDepth = 1000;

/// True when `bytes` start like an RTF document: "{\rtf" (or "{\urtf", whose text is
/// UTF-8) after an optional UTF-8 byte order mark and white space.
bool LooksLikeRtf(QByteArrayView bytes);

/// The text and character formatting of an RTF document; no value when `bytes` do not
/// look like RTF or nest groups deeper than kMaxRtfGroupDepth. A document that ends before
/// its groups are closed gives what was read. Example: "{\rtf1 a\par b}" gives "a\nb".
std::optional<RtfContent> ReadRtf(QByteArrayView bytes);

} // namespace velomat
