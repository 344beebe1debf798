#include "settings/ExecutablePath.h"

#include "settings/PathBytes.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <climits>
#include <unistd.h>
#endif

namespace velomat {
namespace {

QByteArray& Override() {
    static QByteArray path;
    return path;
}

// The kernel's own record of the executable file. applicationFilePath() cannot serve here:
// it turns the path into text and gives up (an empty path) when a folder's name is not valid
// UTF-8.
QByteArray ProcessExecutable() {
#ifdef Q_OS_UNIX
    QByteArray path(PATH_MAX, '\0');
    const ssize_t size = ::readlink("/proc/self/exe", path.data(), path.size());
    if (size > 0 && size < path.size())
        return path.left(size);
#endif
    return PathToBytes(QCoreApplication::applicationFilePath());
}

} // namespace

QByteArray ExecutablePathBytes() {
    return Override().isEmpty() ? ProcessExecutable() : Override();
}

QString ExecutablePath() {
    return PathForDisplay(ExecutablePathBytes());
}

void OverrideExecutablePath(const QString& path) {
    Override() = PathToBytes(path);
}

void OverrideExecutablePathBytes(const QByteArray& path) {
    Override() = path;
}

} // namespace velomat
