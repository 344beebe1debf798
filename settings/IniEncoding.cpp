/*
 * Lets the INI syntax of IniText work on UTF-16 files as well as on 8-bit ones. The first two
 * bytes choose the encoding. A UTF-16 file becomes 16-bit units in machine order, and IniText
 * reads or edits it as char16_t text. For a write, the result is turned back into bytes in the
 * file's own byte order. Values read from UTF-16 come back as UTF-8.
 */
#include "settings/IniEncoding.h"

#include "settings/IniText.h"

namespace velomat {
namespace {

// The whole 16-bit units of a UTF-16 file in the machine's order (byte order mark included);
// an odd last byte is left out.
std::u16string Units(std::string_view file, IniEncoding encoding) {
    // Halving the size drops a last odd byte.
    std::u16string units(file.size() / 2, u'\0');
    // `high` is the offset of the high byte within each byte pair. In little-endian it is 1, so
    // the bytes FF FE give the unit 0xFEFF and "[\0" gives 0x005B.
    const int high = encoding == IniEncoding::Utf16Le ? 1 : 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto byte = [&](int k) { return static_cast<unsigned char>(file[2 * i + k]); };
        units[i] = static_cast<char16_t>(byte(high) << 8 | byte(1 - high));
    }
    return units;
}

std::string Bytes(std::u16string_view units, IniEncoding encoding) {
    std::string file(units.size() * 2, '\0');
    const int high = encoding == IniEncoding::Utf16Le ? 1 : 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        file[2 * i + high] = static_cast<char>(units[i] >> 8);
        file[2 * i + 1 - high] = static_cast<char>(units[i] & 0xFF);
    }
    return file;
}

bool IsLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// UTF-8 of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        // A lead followed by a trail forms one code point. For example, D83D DE00 gives 0x10000 +
        // (0x3D << 10) + 0x200 = 0x1F600, and ++i consumes the trail.
        if (IsLeadSurrogate(c) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1]))
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (IsLeadSurrogate(c) || IsTrailSurrogate(c))
            c = 0xFFFD;
        const auto byte = [&](char32_t b) { text += static_cast<char>(b); };
        // The code point takes one to four bytes by its range; for example, U+00E9 gives C3 A9.
        if (c < 0x80) {
            byte(c);
        } else if (c < 0x800) {
            byte(0xC0 | c >> 6);
            byte(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            byte(0xE0 | c >> 12);
            byte(0x80 | (c >> 6 & 0x3F));
            byte(0x80 | (c & 0x3F));
        } else {
            byte(0xF0 | c >> 18);
            byte(0x80 | (c >> 12 & 0x3F));
            byte(0x80 | (c >> 6 & 0x3F));
            byte(0x80 | (c & 0x3F));
        }
    }
    return text;
}

} // namespace

IniEncoding DetectIniEncoding(std::string_view file) {
    // Only a UTF-16 byte order mark counts. A UTF-8 mark (EF BB BF), or no mark at all, gives
    // Bytes, and IniText skips a UTF-8 mark itself.
    if (file.starts_with("\xFF\xFE"))
        return IniEncoding::Utf16Le;
    if (file.starts_with("\xFE\xFF"))
        return IniEncoding::Utf16Be;
    return IniEncoding::Bytes;
}

std::string ReadEncodedIniValue(std::string_view file, std::string_view section,
                                std::string_view key) {
    const IniEncoding encoding = DetectIniEncoding(file);
    if (encoding == IniEncoding::Bytes)
        return ReadIniValue(file, section, key);
    // The units still begin with U+FEFF, which IniText skips as the byte order mark.
    return ToUtf8(ReadIniValue(Units(file, encoding), section, key));
}

std::string WriteEncodedIniValue(std::string_view file, std::string_view section,
                                 std::string_view key, std::string_view value) {
    const IniEncoding encoding = DetectIniEncoding(file);
    if (encoding == IniEncoding::Bytes)
        return WriteIniValue(file, section, key, value);
    // The whole content is rebuilt from the edited units, so the byte order mark and every
    // untouched unit are written back as they were.
    const std::u16string written = WriteIniValue(Units(file, encoding), section, key, value);
    // A byte that makes no whole unit still belongs to the file: it stays at its end.
    return Bytes(written, encoding) + std::string(file.substr(file.size() / 2 * 2));
}

} // namespace velomat
