/*
 * Translates between Qt character formats and RtfFormat. DefaultRtfFormat reads the area's font,
 * EffectiveRtfFormat lays a fragment's explicit properties over that default when writing, and
 * CharFormatFor goes the other way when loading, setting only what differs so that unformatted
 * text keeps the area's font. Sizes are held as half points, with pixel sizes converted at 96 dots
 * per inch.
 */
#include "results/AreaFormat.h"

#include <QBrush>
#include <QStringList>
#include <algorithm>

namespace velomat {
namespace {

// Half-point sizes are clamped to 2..3276, which is 1 to 1638 points; for example, 11.25 points
// round to 23.
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 3276;

int HalfPoints(double points) {
    return std::clamp(qRound(points * 2.0), kMinHalfPoints, kMaxHalfPoints);
}

QString FamilyOf(const QTextCharFormat& format) {
    // The family list is tried first and its first entry taken; the single FontFamily property is
    // the fallback, giving an empty string when neither is set.
    if (format.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = format.property(QTextFormat::FontFamilies).toStringList();
        if (!families.isEmpty())
            return families.first();
    }
    return format.property(QTextFormat::FontFamily).toString();
}

} // namespace

RtfFormat DefaultRtfFormat(const QFont& areaFont) {
    RtfFormat format;
    format.family = areaFont.family();
    // A font has either a point or a pixel size, the other being -1; with neither, halfPoints
    // keeps RtfFormat's default.
    if (areaFont.pointSizeF() > 0)
        format.halfPoints = HalfPoints(areaFont.pointSizeF());
    else if (areaFont.pixelSize() > 0)
        format.halfPoints = HalfPoints(areaFont.pixelSize() * 72.0 / 96.0);
    // DemiBold and heavier count as bold, since the RTF side holds only bold on or off.
    format.bold = areaFont.weight() >= QFont::DemiBold;
    format.italic = areaFont.italic();
    format.underline = areaFont.underline();
    return format;
}

RtfFormat EffectiveRtfFormat(const QTextCharFormat& format, const RtfFormat& areaDefault) {
    RtfFormat effective = areaDefault;
    if (const QString family = FamilyOf(format); !family.isEmpty())
        effective.family = family;
    // Only properties the fragment sets override the default, and a point size wins over a pixel
    // size.
    if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0)
        effective.halfPoints = HalfPoints(format.fontPointSize());
    else if (const int pixels = format.intProperty(QTextFormat::FontPixelSize); pixels > 0)
        effective.halfPoints = HalfPoints(pixels * 72.0 / 96.0);
    if (format.hasProperty(QTextFormat::FontWeight))
        effective.bold = format.fontWeight() >= QFont::DemiBold;
    if (format.hasProperty(QTextFormat::FontItalic))
        effective.italic = format.fontItalic();
    if (format.hasProperty(QTextFormat::FontUnderline) ||
        format.hasProperty(QTextFormat::TextUnderlineStyle))
        effective.underline = format.fontUnderline();
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QBrush brush = format.foreground();
        // A NoBrush foreground carries no colour, so the default's colour stays.
        if (brush.style() != Qt::NoBrush)
            effective.colour = brush.color().rgb();
    }
    return effective;
}

QTextCharFormat CharFormatFor(const RtfFormat& format, const RtfFormat& areaDefault) {
    QTextCharFormat chars;
    // An empty family or the area's own is left unset, so the text follows the area's font.
    if (!format.family.isEmpty() && format.family != areaDefault.family)
        chars.setFontFamilies(QStringList{format.family});
    if (format.halfPoints != areaDefault.halfPoints)
        chars.setFontPointSize(format.halfPoints / 2.0);
    if (format.bold != areaDefault.bold)
        chars.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
    if (format.italic != areaDefault.italic)
        chars.setFontItalic(format.italic);
    if (format.underline != areaDefault.underline)
        chars.setFontUnderline(format.underline);
    // A colour is set whenever the format has one, without comparing it with the default.
    if (format.colour)
        chars.setForeground(QColor::fromRgb(*format.colour));
    return chars;
}

} // namespace velomat
