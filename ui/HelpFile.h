#pragma once
// Where the help file is looked for, and what the user is told when it is not there.

#include <QString>

namespace velomat {

/// The help file's name; the file lives beside the executable.
inline QString HelpFileName() {
    return QStringLiteral("Velomat.chm");
}

/// The folder part of executablePath, up to and including its last folder separator, followed
/// by "Velomat.chm". The separator is "/" (on Windows also "\" and ":"); a path without one
/// gives the bare file name. Example: "/opt/calc/velomat" gives "/opt/calc/Velomat.chm".
QString HelpFilePath(const QString& executablePath);

/// HelpFilePath of the running executable (ExecutablePath()).
QString HelpFilePath();

/// The missing-file warning: "不能打开帮助文件" + path + CR LF + "Can not Open Help File" + path,
/// with nothing between a text and the path.
QString HelpWarningText(const QString& helpPath);

/// Caption of the missing-file warning box.
inline QString HelpWarningCaption() {
    return QStringLiteral("系统提示System Hint");
}

/// True when helpPath names an existing file; a folder of that name does not count.
bool HelpFileExists(const QString& helpPath);

} // namespace velomat
