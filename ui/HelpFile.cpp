#include "ui/HelpFile.h"

#include "settings/ExecutablePath.h"
#include "settings/NativeFile.h"
#include "settings/PathBytes.h"
#include "settings/SettingsPath.h"

namespace velomat {
namespace {

// Where the last folder name of the path ends: just after its last separator, or 0.
template <typename Path, typename View> qsizetype FolderEnd(const Path& path, View separators) {
    qsizetype end = path.size();
    while (end > 0 && !separators.contains(path.at(end - 1)))
        --end;
    return end;
}

} // namespace

QString HelpFilePath(const QString& executablePath) {
    return executablePath.left(FolderEnd(executablePath, NativePathSeparators())) + HelpFileName();
}

QByteArray HelpFilePath(const QByteArray& executablePath) {
    return executablePath.left(FolderEnd(executablePath, NativePathSeparatorBytes())) +
           PathToBytes(HelpFileName());
}

QByteArray HelpFilePath() {
    return HelpFilePath(ExecutablePathBytes());
}

QString HelpWarningText(const QString& helpPath) {
    return QStringLiteral("不能打开帮助文件") + helpPath + QStringLiteral("\r\n") +
           QStringLiteral("Can not Open Help File") + helpPath;
}

bool HelpFileExists(const QByteArray& helpPath) {
    // Asked anew each time: the file may appear or vanish while the program runs.
    return IsRegularFile(helpPath);
}

QUrl HelpFileUrl(const QByteArray& helpPath) {
    const QString text = PathForDisplay(helpPath);
    if (PathToBytes(text) == helpPath)
        return QUrl::fromLocalFile(text);
    // QUrl keeps percent-encoded bytes that do not decode as UTF-8 as they are.
    return QUrl::fromEncoded("file://" + helpPath.toPercentEncoding("/"));
}

} // namespace velomat
