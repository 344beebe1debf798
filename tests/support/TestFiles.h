#pragma once
// Files that tests lay down and read back whole, and whether file permissions can bar this
// process at all.

#include <QByteArray>
#include <QString>

namespace velomat::testing {

/// Creates or replaces the file at path with exactly these bytes; a file that cannot be
/// written fails the running test.
void WriteTestFile(const QString& path, const QByteArray& bytes);

/// The whole content of the file at path, or "<missing>" when it cannot be opened, so that a
/// comparison with the expected content fails and shows why.
QByteArray ReadTestFile(const QString& path);

/// True when this process ignores file permissions (root on Unix): tests that rely on a
/// read-only file or folder cannot show anything then and skip themselves.
bool RunningAsRoot();

} // namespace velomat::testing
