#pragma once
// UTF-8 and UTF-16 text into each other, for the readers that work in UTF-16 (the RTF
// reader) between the page's UTF-8 strings.

#include <string>
#include <string_view>

namespace velomat::web {

/// UTF-16 of UTF-8 text; a malformed sequence becomes U+FFFD.
std::u16string Utf16Of(std::string_view utf8);

/// UTF-8 of UTF-16 text; an unpaired surrogate becomes U+FFFD.
std::string Utf8Of(std::u16string_view utf16);

} // namespace velomat::web
