#pragma once
// Reads a plain-text file's bytes as the lines of the result area.

#include <QByteArrayView>
#include <QString>

namespace velomat {

/// The text of a plain-text file, with every line break as '\n'.
///
/// Encoding: bytes that are valid UTF-8 as a whole (with or without a byte order mark) are
/// UTF-8; bytes starting with a UTF-16 byte order mark are UTF-16; anything else is code
/// page 936, read as GB18030. Line breaks: CR LF, a lone CR and a lone LF are each one
/// break. A NUL character becomes U+FFFD, so nothing after it is lost and it stays visible.
/// Example: "a\r\nb\rc\nd" gives "a\nb\nc\nd".
QString ReadPlainText(QByteArrayView bytes);

} // namespace velomat
