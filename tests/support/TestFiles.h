#pragma once
// Files that tests lay down and read back whole, and whether file permissions can bar this
// process at all.

#include <QByteArray>
#include <QString>
#include <vector>

namespace velomat::testing {

/// Creates or replaces the file at path with exactly these bytes; a file that cannot be
/// written fails the running test.
void WriteTestFile(const QString& path, const QByteArray& bytes);

/// The whole content of the file at path, or "<missing>" when it cannot be opened, so that a
/// comparison with the expected content fails and shows why.
QByteArray ReadTestFile(const QString& path);

#ifdef Q_OS_UNIX
/// The same for a path given as the file system's bytes, so that folders may be named in any
/// encoding (also bytes that are not valid UTF-8).
void WriteTestFile(const QByteArray& path, const QByteArray& bytes);
QByteArray ReadTestFile(const QByteArray& path);

/// Creates the folder at path (bytes as above); a failure fails the running test.
void MakeTestFolder(const QByteArray& path);

/// The names in the folder at path (hidden ones too, not "." and ".."), sorted, as bytes.
std::vector<QByteArray> FolderEntries(const QByteArray& path);
#endif

/// True when this process ignores file permissions (root on Unix): tests that rely on a
/// read-only file or folder cannot show anything then and skip themselves.
bool RunningAsRoot();

} // namespace velomat::testing
