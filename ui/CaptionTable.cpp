/*
 * Converts the UTF-8 caption texts into QString rows once, on the first call, and returns that
 * same table on every later call.
 */
#include "ui/CaptionTable.h"

namespace velomat {
namespace {

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

const std::array<CaptionRow, kCaptionRowCount>& CaptionTable() {
    // The lambda runs only at first use, and C++ makes the initialisation of a function-local
    // static thread-safe.
    static const std::array<CaptionRow, kCaptionRowCount> rows = [] {
        std::array<CaptionRow, kCaptionRowCount> made;
        for (std::size_t i = 0; i < kCaptionRowCount; ++i) {
            const CaptionText& text = kCaptionTexts[i];
            made[i] = {FromUtf8(text.control), FromUtf8(text.chinese), FromUtf8(text.english)};
        }
        return made;
    }();
    return rows;
}

} // namespace velomat
