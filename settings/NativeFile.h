#pragma once
// Files named by the bytes of their paths (PathBytes.h), so that a folder name in any encoding
// reaches the file system unchanged.

#include <QByteArray>
#include <QtGlobal>
#include <optional>
#include <string>
#include <string_view>

namespace velomat {

/// True when something exists at path (a symbolic link counts by what it points to).
bool PathExists(const QByteArray& path);

/// True when path names an existing regular file (or a link to one); a folder, a device or a
/// pipe does not count.
bool IsRegularFile(const QByteArray& path);

/// The whole content of the regular file at path, or nothing when there is no regular file
/// there, it is larger than maxSize bytes, or it cannot be read whole. A pipe or a device is
/// never read, so the call never blocks.
std::optional<std::string> ReadRegularFile(const QByteArray& path, qint64 maxSize);

/// Makes content the whole content of the file at path, or of the file a symbolic link there
/// points to, creating it when missing. The content goes to a temporary file in the same
/// folder first, which replaces the file only when completely written and synced to disk; an
/// existing file keeps its permissions, a new one gets those the process's file mode mask
/// allows. Returns false, leaving the file as it was and no temporary file behind, when the
/// folder is missing or not writable, the path names something other than a regular file, an
/// existing file is read-only, or any write fails (a full disk, a file-size limit).
bool ReplaceFileContent(const QByteArray& path, std::string_view content);

} // namespace velomat
