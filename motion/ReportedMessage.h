#pragma once
// The text of an error as the user reads it in an error box, on every face.

#include <string>
#include <string_view>

namespace velomat {

/// The message with a "." appended when it is not empty and its last character has a code
/// above 0x2E. Every character outside ASCII counts as above 0x2E (in UTF-8 its last byte is
/// 0x80 or more), so "abc", "42", "a/" and "计算" get the period; ".", "!", ")", " ", "-", ","
/// and "" stay as they are.
inline std::string ReportedMessage(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > 0x2E)
        text += '.';
    return text;
}

} // namespace velomat
