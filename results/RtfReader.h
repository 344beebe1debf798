#pragma once
// Reads Rich Text Format documents into the result area's text and formats: the reading
// rules of motion/RtfDocument.h, with 8-bit text decoded by Qt's converters
// (CodePageDecoder).

#include "motion/RtfDocument.h"
#include "results/RtfContent.h"

#include <QByteArrayView>
#include <optional>

namespace velomat {

/// True when `bytes` start like an RTF document: "{\rtf" (or "{\urtf", whose text is
/// UTF-8) after an optional UTF-8 byte order mark and white space.
bool LooksLikeRtf(QByteArrayView bytes);

/// The text and character formatting of an RTF document; no value when `bytes` do not
/// look like RTF or nest groups deeper than kMaxRtfGroupDepth. A document that ends before
/// its groups are closed gives what was read. Example: "{\rtf1 a\par b}" gives "a\nb".
std::optional<RtfContent> ReadRtf(QByteArrayView bytes);

} // namespace velomat
