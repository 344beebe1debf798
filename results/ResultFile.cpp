#include "results/ResultFile.h"

#include "results/FileLocks.h"
#include "results/ResultErrors.h"

#include <QFile>
#include <QFileInfo>
#include <array>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace velomat {
namespace {

bool IsRegularFile(QFile& file) {
#ifdef Q_OS_UNIX
    // Checked on the open file too: the name may have been replaced since it was looked at.
    struct stat status {};
    return ::fstat(file.handle(), &status) == 0 && S_ISREG(status.st_mode);
#else
    Q_UNUSED(file);
    return true;
#endif
}

void ReadRest(QFile& file, QByteArray& bytes) {
    std::array<char, 64 * 1024> piece{};
    for (;;) {
        const qint64 count = file.read(piece.data(), piece.size());
        if (count < 0)
            throw LoadStreamError();
        if (count == 0)
            return;
        if (bytes.size() + count > kMaxResultFileBytes)
            throw LoadStreamError();
        bytes.append(piece.data(), count);
    }
}

} // namespace

QByteArray ReadResultFile(const QString& path) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        throw CannotOpenFileError(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || !IsRegularFile(file) ||
        !LockSharedForReading(file.handle()))
        throw CannotOpenFileError(path);
    const qint64 size = file.size();
    if (size > kMaxResultFileBytes)
        throw LoadStreamError();
    QByteArray bytes(size, Qt::Uninitialized);
    qint64 got = 0;
    while (got < size) {
        const qint64 count = file.read(bytes.data() + got, size - got);
        if (count < 0)
            throw LoadStreamError();
        if (count == 0)
            break; // the file became shorter while it was read
        got += count;
    }
    bytes.resize(got);
    ReadRest(file, bytes); // or longer
    return bytes;
}

ResultFileWriter::ResultFileWriter(const QString& path) : file_(path) {
    const QFileInfo info(path);
    if (path.isEmpty())
        throw CannotCreateFileError(path);
    if (info.exists() || info.isSymLink()) {
        // Replacing by renaming would succeed where writing the file itself would not:
        // a read-only file, a file another program has locked, a device.
        if (!info.isFile() || !info.isWritable() || HeldByAnotherProgram(path))
            throw CannotCreateFileError(path);
    }
    // The safe save needs a temporary file beside the target. Where the folder does not allow
    // one but the file itself may be written, the file is written in place, as the user asked.
    const bool folderWritable = QFileInfo(info.absolutePath()).isWritable();
    file_.setDirectWriteFallback(!folderWritable && info.isFile() && info.isWritable());
    if (!file_.open(QIODevice::WriteOnly))
        throw CannotCreateFileError(path);
}

void ResultFileWriter::Commit() {
    // The flush is checked on its own: what it fails to write must not reach commit().
    if (!file_.flush() || !file_.commit())
        throw SaveStreamError();
}

} // namespace velomat
