#pragma once
// Reading and writing one value of an INI file on disk (syntax: IniText.h; the file's
// encoding, 8-bit or UTF-16, is kept: IniEncoding.h).
//
// The file is named by the bytes of its path (PathBytes.h), so any folder name works. It is
// opened for one read or one write and closed at once. A write never leaves a half-written or
// emptied file behind: the new content goes to a temporary file beside it, which replaces the
// file only when complete.

#include "settings/PathBytes.h"

#include <QByteArray>
#include <QString>
#include <string>
#include <string_view>

namespace velomat {

/// Files larger than this are not read: they give the empty value, and a write to them
/// fails without touching them.
inline constexpr qint64 kMaxIniFileSize = 32 * 1024 * 1024;

/// The value text of `key` in `section` of the file at `path` (as UTF-8 when the file is
/// UTF-16); the empty text when the file, the section or the key is missing, or the file
/// cannot be read (no regular file, too large, no permission). Never throws for the file's
/// content.
std::string ReadIniFileValue(const QByteArray& path, std::string_view section,
                             std::string_view key);

/// Stores `value` for `key` in `section` of the file at `path` (WriteEncodedIniValue),
/// creating the file when it is missing. Returns false when it could not, and then the file
/// is as it was: the folder is missing or not writable, the path is not a regular file, the
/// file is read-only, a write fails, or an existing file cannot be read whole (it is never
/// replaced by content made without it).
bool WriteIniFileValue(const QByteArray& path, std::string_view section, std::string_view key,
                       std::string_view value);

/// The same for a path given as text.
inline std::string ReadIniFileValue(const QString& path, std::string_view section,
                                    std::string_view key) {
    return ReadIniFileValue(PathToBytes(path), section, key);
}
inline bool WriteIniFileValue(const QString& path, std::string_view section, std::string_view key,
                              std::string_view value) {
    return WriteIniFileValue(PathToBytes(path), section, key, value);
}

} // namespace velomat
