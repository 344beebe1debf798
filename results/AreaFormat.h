#pragma once
// How the area's character formatting maps onto RTF formatting and back.
//
// Text without formatting of its own shows in the area's font; it is written with the
// area's font as font 0, and read back without formatting of its own, so that a saved
// document comes back in the area's font exactly, whatever unit (points or pixels) the
// font was given in.

#include "results/RtfContent.h"

#include <QFont>
#include <QTextCharFormat>

namespace velomat {

/// The RTF formatting of the area's font. A font given in pixels gets the size it has at
/// 96 dots per inch: 15 pixels are 11.25 points, written as 23 half points.
RtfFormat DefaultRtfFormat(const QFont& areaFont);

/// The formatting a fragment shows: its own properties over the area's font.
RtfFormat EffectiveRtfFormat(const QTextCharFormat& format, const RtfFormat& areaDefault);

/// The character format of loaded text: only the properties that differ from the area's
/// font are set; a document without a font name or colour keeps the area's.
QTextCharFormat CharFormatFor(const RtfFormat& format, const RtfFormat& areaDefault);

} // namespace velomat
