#include "motion/BatchLineReader.h"

#include "motion/NumberText.h"

#include <cmath>
#include <limits>

namespace velomat {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// A row number as FormatWhole writes it for 0 .. INT32_MAX.
std::optional<std::int32_t> ReadRowId(std::string_view text) {
    if (text.empty() || text.size() > 10 || (text.size() > 1 && text.front() == '0'))
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

/// Whether `text` is a number in plain notation as FormatNumber writes it for values from
/// 0.0001 up to (not including) 1E15: "-" for a negative value, an integer part without
/// leading zeros, a fraction without trailing zeros, 1 to 15 significant digits. Such a text
/// needs no round trip: the double nearest it lies within a fraction of a unit of its 15th
/// digit, so FormatNumber rounds that double back to the very same digits, and the value
/// stays inside the plain range. Other texts (exponents, "0", "-0", more digits) are left
/// to the round trip.
bool IsPlainNumberText(std::string_view text) {
    std::size_t i = text.empty() || text.front() != '-' ? 0 : 1;
    const std::size_t intBegin = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    const std::size_t intDigits = i - intBegin;
    if (intDigits == 0 || (intDigits > 1 && text[intBegin] == '0'))
        return false;
    const bool intZero = text[intBegin] == '0';
    std::size_t significant = intZero ? 0 : intDigits;
    if (i == text.size())
        return !intZero && significant <= 15;
    if (text[i] != DecimalSeparator())
        return false;
    ++i;
    const std::size_t fracBegin = i;
    std::size_t leadingZeros = 0;
    while (i < text.size() && IsDigit(text[i])) {
        if (significant == 0 && text[i] == '0')
            ++leadingZeros;
        else
            ++significant;
        ++i;
    }
    if (i != text.size() || i == fracBegin || text.back() == '0')
        return false;
    // With a zero integer part, at most three zeros may lead the fraction (0.0001 and up).
    return significant >= 1 && significant <= 15 && (!intZero || leadingZeros <= 3);
}

/// A number exactly as FormatNumber writes it. The round trip through FormatNumber is what
/// makes "exactly": ParseNumber alone would take "1.0", "+1" or " 1" as well.
std::optional<double> ReadNumberText(std::string_view text) {
    if (text == "INF")
        return std::numeric_limits<double>::infinity();
    if (text == "-INF")
        return -std::numeric_limits<double>::infinity();
    if (text == "NAN")
        return std::numeric_limits<double>::quiet_NaN();
    // Cheap refusals first: every number text starts with a digit or "-" and ends with a
    // digit, and is at most kMaxNumberTextLength long.
    if (text.empty() || text.size() > static_cast<std::size_t>(kMaxNumberTextLength) ||
        !IsDigit(text.back()) || !(IsDigit(text.front()) || text.front() == '-'))
        return std::nullopt;
    const std::optional<double> value = TryParseNumber(text);
    if (!value)
        return std::nullopt;
    if (IsPlainNumberText(text))
        return *value;
    char written[kMaxNumberTextLength];
    const char* end = FormatNumberTo(written, *value);
    if (std::string_view(written, static_cast<std::size_t>(end - written)) != text)
        return std::nullopt;
    return *value;
}

/// Splits off the text before `marker`; the marker must be present.
bool TakeUntil(std::string_view& rest, std::string_view marker, std::string_view& field) {
    const std::size_t at = rest.find(marker);
    if (at == std::string_view::npos)
        return false;
    field = rest.substr(0, at);
    rest.remove_prefix(at + marker.size());
    return true;
}

} // namespace

std::optional<BatchRow> ReadBatchLine(std::string_view line) {
    constexpr std::string_view kId = "ID:";
    if (line.substr(0, kId.size()) != kId)
        return std::nullopt;
    std::string_view rest = line.substr(kId.size());
    // The markers contain letters that no number text has, so the first occurrence of each
    // is the field boundary even when the decimal separator is ",".
    std::string_view id, t, vt;
    if (!TakeUntil(rest, ",T=", id) || !TakeUntil(rest, ",Vt=", t) || !TakeUntil(rest, ",St=", vt))
        return std::nullopt;
    const auto rowId = ReadRowId(id);
    if (!rowId)
        return std::nullopt;
    const auto tValue = ReadNumberText(t);
    const auto vtValue = tValue ? ReadNumberText(vt) : std::nullopt;
    const auto stValue = vtValue ? ReadNumberText(rest) : std::nullopt;
    if (!stValue)
        return std::nullopt;
    return BatchRow{*rowId, *tValue, *vtValue, *stValue};
}

} // namespace velomat
