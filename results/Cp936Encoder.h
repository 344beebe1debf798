#pragma once
// Code page 936 (GBK) bytes of single characters: the fallback that RTF readers without
// Unicode support show after each \uN escape.

#include <QByteArray>

namespace velomat {

/// The code page 936 bytes of one UTF-16 code unit: one byte for ASCII, one or two bytes
/// for a character code page 936 has, and an empty array for one it lacks (also for a
/// surrogate). Example: U+5C31 "就" gives "\xBE\xCD"; U+20AC gives "\x80".
/// Results are kept in a table filled as characters are first asked for.
QByteArray Cp936Bytes(char16_t unit);

} // namespace velomat
