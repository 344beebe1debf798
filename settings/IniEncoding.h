#pragma once
// The settings file's character encoding. Windows programs and editors write INI files in
// 8-bit text or in UTF-16 with a byte order mark; a value is read and written in the file's
// own encoding, so a UTF-16 file stays a UTF-16 file (syntax: IniText.h).

#include <string>
#include <string_view>

namespace velomat {

enum class IniEncoding {
    Bytes,   ///< 8-bit text of any code page, or UTF-8 (with or without its byte order mark)
    Utf16Le, ///< starts with the bytes FF FE
    Utf16Be, ///< starts with the bytes FE FF
};

/// The encoding of a file's bytes, told by its first two bytes alone.
/// Examples: "\xFF\xFE[\0" -> Utf16Le, "\xFE\xFF\0[" -> Utf16Be, "[Setting]" -> Bytes.
IniEncoding DetectIniEncoding(std::string_view file);

/// The value text of `key` in `section` of a whole file's bytes (ReadIniValue), as UTF-8;
/// the empty text when missing. In a UTF-16 file an unpaired surrogate reads as U+FFFD, and
/// a last odd byte, which is no whole character, is not read.
/// Example: the UTF-16LE bytes of "\uFEFF[Setting]\r\nbChinese=0\r\n" give "0".
std::string ReadEncodedIniValue(std::string_view file, std::string_view section,
                                std::string_view key);

/// A whole file's bytes with `value` stored for `key` in `section` (WriteIniValue), in the
/// file's own encoding and byte order. Every other byte stays; in UTF-16 a last odd byte
/// stays the last byte of the file.
/// Example: the UTF-16BE bytes of "\uFEFF[Setting]\nbChinese=0\n" with "1" give those of
/// "\uFEFF[Setting]\nbChinese=1\n".
std::string WriteEncodedIniValue(std::string_view file, std::string_view section,
                                 std::string_view key, std::string_view value);

} // namespace velomat
