#pragma once
// Where the help file is looked for, and what the user is told when it is not there.
//
// The running program's help path is kept as the file system's bytes (settings/PathBytes.h),
// so a folder named in any encoding is looked in, and handed to the desktop, unchanged.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace velomat {

/// The help file's name; the file lives beside the executable.
inline QString HelpFileName() {
    return QStringLiteral("Velomat.chm");
}

/// The folder part of executablePath, up to and including its last folder separator, followed
/// by "Velomat.chm". The separator is "/" (on Windows also "\" and ":"); a path without one
/// gives the bare file name. Example: "/opt/calc/velomat" gives "/opt/calc/Velomat.chm".
QString HelpFilePath(const QString& executablePath);

/// The same on a path's bytes, whatever their encoding.
/// Example: "/opt/caf\xE9/velomat" gives "/opt/caf\xE9/Velomat.chm".
QByteArray HelpFilePath(const QByteArray& executablePath);

/// HelpFilePath of the running executable (ExecutablePathBytes()).
QByteArray HelpFilePath();

/// The missing-file warning: "不能打开帮助文件" + path + CR LF + "Can not Open Help File" + path,
/// with nothing between a text and the path.
QString HelpWarningText(const QString& helpPath);

/// Caption of the missing-file warning box.
inline QString HelpWarningCaption() {
    return QStringLiteral("系统提示System Hint");
}

/// True when helpPath names an existing file; a folder of that name does not count.
bool HelpFileExists(const QByteArray& helpPath);

/// The file URL that hands helpPath to the desktop. Bytes that are no valid text stay
/// percent-encoded as they are, so the URL names the same file.
/// Example: "/opt/caf\xE9/Velomat.chm" gives "file:///opt/caf%E9/Velomat.chm".
QUrl HelpFileUrl(const QByteArray& helpPath);

} // namespace velomat
