/*
 * Takes or probes file locks on Unix with both BSD flock and POSIX fcntl record locks, because
 * other programs may use either kind. On other systems reading always proceeds and no file is
 * reported held.
 */
#include "results/FileLocks.h"

#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace velomat {

#ifdef Q_OS_UNIX

namespace {

// Only these errors mean another holder refused the lock; other failures, such as no locking
// support, are not treated as conflicts.
bool Refused(int error) {
    return error == EWOULDBLOCK || error == EAGAIN || error == EACCES;
}

struct flock WholeFile(short type) {
    struct flock lock {};
    lock.l_type = type;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0; // to the end, however long the file grows
    return lock;
}

} // namespace

bool LockSharedForReading(int fd) {
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && Refused(errno))
        return false;
    struct flock lock = WholeFile(F_RDLCK);
    if (::fcntl(fd, F_SETLK, &lock) != 0 && Refused(errno))
        return false;
    return true;
}

bool HeldByAnotherProgram(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false; // whether the file can be replaced is found out by creating it
    bool held = false;
    // A successful exclusive flock is released at once; F_GETLK then reports a conflicting POSIX
    // lock without taking one.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        held = Refused(errno);
    else
        ::flock(fd, LOCK_UN);
    struct flock lock = WholeFile(F_WRLCK);
    if (!held && ::fcntl(fd, F_GETLK, &lock) == 0)
        held = lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

#else

bool LockSharedForReading(int) {
    return true;
}
bool HeldByAnotherProgram(const QString&) {
    return false;
}

#endif

} // namespace velomat
