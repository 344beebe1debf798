/*
 * Writes and reads whole test files. Paths given as QString go through QFile, and on Unix paths
 * given as bytes go straight to the POSIX calls, so folder names in any bytes pass unchanged. A
 * failure either fails the running test through gtest assertions or comes back as a marker such as
 * "<missing>" that no expected content equals.
 */
#include "support/TestFiles.h"

#include <QFile>
#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace velomat::testing {

void WriteTestFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    // A failed ASSERT returns only from this helper, not from the calling test, which keeps
    // running after the failure is recorded.
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

QByteArray ReadTestFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

#ifdef Q_OS_UNIX
void WriteTestFile(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0) << path.toStdString() << ": " << std::strerror(errno);
    const ssize_t written = ::write(fd, bytes.constData(), static_cast<size_t>(bytes.size()));
    // The descriptor is closed before the checks, because a failing ASSERT returns at once and
    // would otherwise leave it open.
    const int closed = ::close(fd);
    ASSERT_EQ(written, bytes.size()) << path.toStdString();
    ASSERT_EQ(closed, 0) << path.toStdString();
}

QByteArray ReadTestFile(const QByteArray& path) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return "<missing>";
    QByteArray content;
    char buffer[65536];
    ssize_t got = 0;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
        content.append(buffer, got);
    ::close(fd);
    // got is 0 at the end of the file and negative when a read failed, which the marker reports
    // instead of partial content.
    return got < 0 ? QByteArray("<unreadable>") : content;
}

void MakeTestFolder(const QByteArray& path) {
    ASSERT_EQ(::mkdir(path.constData(), 0755), 0)
        << path.toStdString() << ": " << std::strerror(errno);
}

std::vector<QByteArray> FolderEntries(const QByteArray& path) {
    std::vector<QByteArray> names;
    DIR* folder = ::opendir(path.constData());
    if (folder == nullptr)
        return {"<missing>"};
    while (const dirent* entry = ::readdir(folder)) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(folder);
    // Sorted because readdir returns entries in no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}
#endif

bool RunningAsRoot() {
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

} // namespace velomat::testing
