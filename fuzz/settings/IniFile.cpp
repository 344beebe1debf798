// libFuzzer target: the INI syntax and the value conversion on arbitrary bytes. Whatever the
// settings file holds, reading must not fail, a write must read back and keep every byte but
// the old value, and the conversion must give a 32-bit number or nothing.
#include "settings/IniText.h"
#include "settings/IniValue.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

std::size_t CommonPrefix(std::string_view a, std::string_view b) {
    std::size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

std::size_t CommonSuffix(std::string_view a, std::string_view b, std::size_t prefix) {
    std::size_t n = 0;
    while (n + prefix < a.size() && n + prefix < b.size() &&
           a[a.size() - 1 - n] == b[b.size() - 1 - n])
        ++n;
    return n;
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

    const std::size_t prefix = CommonPrefix(content, written);
    const std::size_t suffix = CommonSuffix(content, written, prefix);
    Check(content.size() - prefix - suffix <= old.size());
    Check(written.size() - prefix - suffix <=
          std::string_view("\r\n[Setting]\r\nbChinese=0\r\n").size());
    return 0;
}
