// libFuzzer target: the INI syntax and the value conversion on arbitrary bytes. Whatever the
// settings file holds, reading must not fail, a write must read back and keep every byte but
// the old value, and the conversion must give a 32-bit number or nothing. The same bytes are
// also tried as a UTF-16 file of either byte order: it must stay UTF-16 in that order, keep an
// odd last byte, and keep every unit but the old value.
#include "fuzz/FuzzCheck.h"
#include "settings/IniEncoding.h"
#include "settings/IniText.h"
#include "settings/IniValue.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using velomat::fuzzing::Check;

namespace {

template <typename Char>
std::size_t CommonPrefix(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

template <typename Char>
std::size_t CommonSuffix(std::basic_string_view<Char> a, std::basic_string_view<Char> b,
                         std::size_t prefix) {
    std::size_t n = 0;
    while (n + prefix < a.size() && n + prefix < b.size() &&
           a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
}

// The 16-bit units of a UTF-16 file (an odd last byte left out).
std::u16string Units(std::string_view file, velomat::IniEncoding order) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < file.size(); i += 2) {
        const auto first = static_cast<unsigned char>(file[i]);
        const auto second = static_cast<unsigned char>(file[i + 1]);
        units += static_cast<char16_t>(
            order == velomat::IniEncoding::Utf16Le ? second << 8 | first : first << 8 | second);
    }
    return units;
}

void CheckUtf16File(const std::string& file) {
    using velomat::IniEncoding;
    const IniEncoding order = velomat::DetectIniEncoding(file);
    Check(order != IniEncoding::Bytes);
    (void)velomat::ConvertIniInteger(velomat::ReadEncodedIniValue(file, "Setting", "bChinese"));

    const std::string written = velomat::WriteEncodedIniValue(file, "Setting", "bChinese", "0");
    Check(velomat::DetectIniEncoding(written) == order);
    Check(velomat::ReadEncodedIniValue(written, "Setting", "bChinese") == "0");
    Check(velomat::WriteEncodedIniValue(written, "Setting", "bChinese", "1") ==
          velomat::WriteEncodedIniValue(file, "Setting", "bChinese", "1"));
    Check(written.size() % 2 == file.size() % 2);
    if (file.size() % 2 == 1)
        Check(written.back() == file.back());

    const std::u16string before = Units(file, order);
    const std::u16string after = Units(written, order);
    const std::u16string old = velomat::ReadIniValue(before, "Setting", "bChinese");
    const std::size_t prefix = CommonPrefix<char16_t>(before, after);
    const std::size_t suffix = CommonSuffix<char16_t>(before, after, prefix);
    Check(before.size() - prefix - suffix <= old.size());
    Check(after.size() - prefix - suffix <=
          std::u16string_view(u"\r\n[Setting]\r\nbChinese=0\r\n").size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);

    (void)velomat::ConvertIniInteger(content);

    const std::string old = velomat::ReadIniValue(content, "Setting", "bChinese");
    (void)velomat::ConvertIniInteger(old);

    const std::string written = velomat::WriteIniValue(content, "Setting", "bChinese", "0");
    Check(velomat::ReadIniValue(written, "Setting", "bChinese") == "0");
    Check(velomat::WriteIniValue(written, "Setting", "bChinese", "1") ==
          velomat::WriteIniValue(content, "Setting", "bChinese", "1"));

    const std::size_t prefix = CommonPrefix<char>(content, written);
    const std::size_t suffix = CommonSuffix<char>(content, written, prefix);
    Check(content.size() - prefix - suffix <= old.size());
    Check(written.size() - prefix - suffix <=
          std::string_view("\r\n[Setting]\r\nbChinese=0\r\n").size());

    // The bytes after a byte order mark of each order; bytes that begin with one already are
    // such a file themselves.
    const bool marked = velomat::DetectIniEncoding(content) != velomat::IniEncoding::Bytes;
    if (marked) {
        CheckUtf16File(std::string(content));
    } else {
        CheckUtf16File("\xFF\xFE" + std::string(content));
        CheckUtf16File("\xFE\xFF" + std::string(content));
    }
    return 0;
}
