#pragma once
// Paths held as the file system's own bytes. A folder unpacked from an archive made elsewhere
// may be named in GBK or Latin-1 bytes that are not valid UTF-8; text (QString) cannot carry
// such a name without changing it, so the program keeps the paths of its settings and help
// files as bytes and turns them into text only to show them.
//
// On Unix the bytes are the name exactly as the file system holds it. On Windows, whose file
// names are UTF-16, they are the name's UTF-8 form, which never loses a character.

#include <QByteArray>
#include <QString>

namespace velomat {

/// The bytes of a path given as text. Example: "/opt/运动/velomat" -> its UTF-8 bytes.
QByteArray PathToBytes(const QString& path);

/// A path's bytes as text for messages. Bytes that are not valid UTF-8 show as U+FFFD, so the
/// text need not name the same file: never use it to open one.
/// Example: "/opt/caf\xE9/velomat.ini" -> "/opt/caf\uFFFD/velomat.ini".
QString PathForDisplay(const QByteArray& path);

} // namespace velomat
