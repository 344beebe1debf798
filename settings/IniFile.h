#pragma once
// Reading and writing one value of an INI file on disk (syntax: IniText.h).
//
// The file is opened for one read or one write and closed at once. A write never leaves a
// half-written or emptied file behind: the new content goes to a temporary file beside it,
// which replaces the file only when complete.

#include <QString>
#include <string>
#include <string_view>

namespace velomat {

/// Files larger than this are not read: they give the empty value, and a write to them
/// fails without touching them.
inline constexpr qint64 kMaxIniFileSize = 32 * 1024 * 1024;

/// The value text of `key` in `section` of the file at `path`; the empty text when the file,
/// the section or the key is missing, or the file cannot be read (no regular file, too
/// large, no permission). Never throws for the file's content.
std::string ReadIniFileValue(const QString& path, std::string_view section, std::string_view key);

/// Stores `value` for `key` in `section` of the file at `path` (WriteIniValue), creating the
/// file when it is missing. Returns false when it could not, and then the file is as it was:
/// the folder is missing or not writable, the path is not a regular file, or an existing
/// file cannot be read whole (it is never replaced by content made without it).
bool WriteIniFileValue(const QString& path, std::string_view section, std::string_view key,
                       std::string_view value);

} // namespace velomat
