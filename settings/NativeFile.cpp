#include "settings/NativeFile.h"

#ifdef Q_OS_UNIX
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include "settings/PathBytes.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#endif

namespace velomat {

#ifdef Q_OS_UNIX
namespace {

// A system call repeated while a signal interrupts it.
template <typename Call> auto Retry(Call call) {
    auto result = call();
    while (result == -1 && errno == EINTR)
        result = call();
    return result;
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    bool IsOpen() const { return fd_ >= 0; }
    // Closes now and tells whether the close succeeded: some file systems report a failed
    // write only there.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

bool StatOf(const QByteArray& path, struct stat& info) {
    return ::stat(path.constData(), &info) == 0;
}

// The file a chain of symbolic links at path ends in (path itself when it is no link), so the
// link stays and its target is replaced. A chain too long or circular leaves path as it is.
QByteArray LinkTarget(const QByteArray& path) {
    QByteArray current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        QByteArray target(qMax<qsizetype>(info.st_size, 255) + 1, '\0');
        const ssize_t size = ::readlink(current.constData(), target.data(), target.size());
        if (size < 0 || size >= target.size())
            return path;
        target.truncate(size);
        current =
            target.startsWith('/') ? target : current.left(current.lastIndexOf('/') + 1) + target;
    }
    return path;
}

// Creates a new file beside target, named after it, readable and writable as far as the
// file mode mask allows; returns its descriptor and sets name, or -1.
int CreateTemporaryBeside(const QByteArray& target, QByteArray& name) {
    static constexpr char kLetters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + '.';
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
        const int fd = Retry([&] {
            return ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        });
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = Retry([&] { return ::write(fd, content.data(), content.size()); });
        if (written <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool PathExists(const QByteArray& path) {
    struct stat info {};
    return StatOf(path, info);
}

bool IsRegularFile(const QByteArray& path) {
    struct stat info {};
    return StatOf(path, info) && S_ISREG(info.st_mode);
}

std::optional<std::string> ReadRegularFile(const QByteArray& path, qint64 maxSize) {
    // Looked at before opening: opening a device may act on it.
    if (!IsRegularFile(path))
        return std::nullopt;
    // Not blocking, and checked again once open, in case a pipe took the file's place.
    Descriptor file(Retry(
        [&] { return ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); }));
    struct stat info {};
    if (!file.IsOpen() || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_size > maxSize)
        return std::nullopt;
    std::string content;
    char buffer[65536];
    for (;;) {
        const ssize_t got = Retry([&] { return ::read(file.Get(), buffer, sizeof buffer); });
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            return content;
        content.append(buffer, static_cast<std::size_t>(got));
        // The file may have grown since its size was taken.
        if (static_cast<qint64>(content.size()) > maxSize)
            return std::nullopt;
    }
}

bool ReplaceFileContent(const QByteArray& path, std::string_view content) {
    const QByteArray target = LinkTarget(path);
    struct stat old {};
    const bool exists = StatOf(target, old);
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.constData(), W_OK) != 0))
        return false;
    QByteArray temporary;
    Descriptor file(CreateTemporaryBeside(target, temporary));
    if (!file.IsOpen())
        return false;
    // The replacement keeps the permissions of the file it replaces; where they cannot be
    // set (another owner), the new file keeps the default ones, as a new file would.
    if (exists)
        (void)::fchmod(file.Get(), old.st_mode & 07777);
    const bool complete = WriteAll(file.Get(), content) && ::fsync(file.Get()) == 0;
    if (file.Close() && complete && ::rename(temporary.constData(), target.constData()) == 0)
        return true;
    ::unlink(temporary.constData());
    return false;
}

#else // Windows: the path bytes are UTF-8 and name the file without loss as text.

bool PathExists(const QByteArray& path) {
    return QFileInfo::exists(PathForDisplay(path));
}

bool IsRegularFile(const QByteArray& path) {
    return QFileInfo(PathForDisplay(path)).isFile();
}

std::optional<std::string> ReadRegularFile(const QByteArray& path, qint64 maxSize) {
    const QFileInfo info(PathForDisplay(path));
    if (!info.isFile() || info.size() > maxSize)
        return std::nullopt;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(maxSize + 1);
    if (bytes.size() > maxSize || file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes.toStdString();
}

bool ReplaceFileContent(const QByteArray& path, std::string_view content) {
    QSaveFile file(PathForDisplay(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const auto size = static_cast<qint64>(content.size());
    if (file.write(content.data(), size) != size) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

#endif

} // namespace velomat
