#pragma once
// The full path of the running executable, beside which the settings file and the help file
// live. Tests may point it elsewhere.

#include <QByteArray>
#include <QString>

namespace velomat {

/// The executable's path as the file system names it (PathBytes.h): on Linux the target of
/// /proc/self/exe, so a folder named in bytes that are not valid UTF-8 is kept exactly;
/// elsewhere, or without /proc, QCoreApplication::applicationFilePath(). The path set by an
/// override instead, when there is one.
/// Example: "/home/li/\xB3\xCC\xD0\xF2/velomat" for a program in a folder named in GBK.
QByteArray ExecutablePathBytes();

/// ExecutablePathBytes() as text (PathForDisplay): for messages and for tests whose folders
/// have names of valid text, never to open a file.
QString ExecutablePath();

/// Makes the executable's path `path` (an empty path restores the real one). For tests.
void OverrideExecutablePath(const QString& path);

/// The same with the path as the file system's bytes, for folders whose names are no valid
/// text. For tests.
void OverrideExecutablePathBytes(const QByteArray& path);

} // namespace velomat
