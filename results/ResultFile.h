#pragma once
// Reading and writing result files so that a failure never harms a file that was there.

#include <QByteArray>
#include <QSaveFile>
#include <QString>

namespace velomat {

/// Largest result file loaded (512 MiB); a larger one is refused rather than filling the
/// memory with a document nobody could work with.
inline constexpr qint64 kMaxResultFileBytes = qint64(512) * 1024 * 1024;

/// The whole content of the regular file at `path`, read under a shared lock.
/// Throws CannotOpenFileError(path) when the file does not exist, is not a regular file
/// (a folder, a device, a pipe), cannot be opened for reading or another program holds a
/// write lock on it; LoadStreamError when reading fails part-way or the file is larger
/// than kMaxResultFileBytes.
QByteArray ReadResultFile(const QString& path);

/// A result file being written. The document goes to a temporary file beside the target;
/// Commit() replaces the target only after all of it was written and flushed. A writer
/// destroyed without Commit() removes its temporary file and leaves the target untouched.
/// Only where the folder allows no temporary file but the existing file may be written is the
/// file written in place (a failure part-way then leaves it incomplete, as any direct write).
class ResultFileWriter {
public:
    /// Throws CannotCreateFileError(path) when the folder is missing or cannot be written,
    /// when `path` names something other than a regular file (a folder, a device, a broken
    /// link), when the existing file is read-only or another program holds a lock on it.
    explicit ResultFileWriter(const QString& path);

    QIODevice& Device() { return file_; }

    /// Flushes, then puts the written document in place of the target. Throws SaveStreamError when
    /// a write, the flush or the replacement failed; the target is then unchanged.
    void Commit();

private:
    QSaveFile file_;
};

} // namespace velomat
