/*
 * Converts text between UTF-8 and UTF-16 in both directions, putting U+FFFD where input does not
 * decode. Utf16Of reads each lead byte to learn the sequence length and the smallest code point
 * that length may carry. It then gathers continuation bytes and passes the code point to PutUtf16.
 * Utf8Of joins surrogate pairs back into one code point and passes it to PutUtf8.
 */
#include "web/core/Utf16Text.h"

namespace velomat::web {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

void PutUtf16(char32_t c, std::u16string& out) {
    // From U+10000 up the point becomes a surrogate pair: U+1F600 less 0x10000 is 0xF600, giving
    // 0xD83D then 0xDE00.
    if (c >= 0x10000) {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10U)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FFU)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
}

void PutUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0U | (c >> 6U)));
        out.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0U | (c >> 12U)));
        out.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
    } else {
        out.push_back(static_cast<char>(0xF0U | (c >> 18U)));
        out.push_back(static_cast<char>(0x80U | ((c >> 12U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | ((c >> 6U) & 0x3FU)));
        out.push_back(static_cast<char>(0x80U | (c & 0x3FU)));
    }
}

} // namespace

std::u16string Utf16Of(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        char32_t c = lead;
        char32_t least = 0;
        // Leads 0xC0, 0xC1 and 0xF5 to 0xFF fall to the stray-byte case below, one U+FFFD per
        // byte.
        if (lead >= 0xF0 && lead < 0xF5) {
            length = 4;
            c = lead & 0x07U;
            least = 0x10000;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3;
            c = lead & 0x0FU;
            least = 0x800;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2;
            c = lead & 0x1FU;
            least = 0x80;
        } else if (lead >= 0x80) {
            out.push_back(static_cast<char16_t>(kReplacement));
            ++i;
            continue;
        }
        std::size_t taken = 1;
        // Stops at the first non-continuation byte, so a cut-short sequence uses only its own
        // bytes and the next lead is read again.
        while (taken < length && i + taken < utf8.size() &&
               IsContinuation(static_cast<unsigned char>(utf8[i + taken]))) {
            c = (c << 6U) | (static_cast<unsigned char>(utf8[i + taken]) & 0x3FU);
            ++taken;
        }
        // `least` turns overlong forms into U+FFFD: E0 80 80 gathers to 0, below 0x800.
        const bool whole = taken == length && c >= least && c <= 0x10FFFF;
        PutUtf16(whole ? c : kReplacement, out);
        i += taken;
    }
    return out;
}

std::string Utf8Of(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] < 0xE000) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10U) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = kReplacement;
        }
        PutUtf8(c, out);
    }
    return out;
}

} // namespace velomat::web
