#include "ui/HelpFile.h"

#include "settings/ExecutablePath.h"

#include <QFileInfo>

namespace velomat {
namespace {

bool IsFolderSeparator(QChar c) {
#ifdef Q_OS_WIN
    // Qt reports Windows paths with "/", but a path may still come with "\" or a bare drive.
    return c == u'/' || c == u'\\' || c == u':';
#else
    return c == u'/';
#endif
}

} // namespace

QString HelpFilePath(const QString& executablePath) {
    qsizetype end = executablePath.size();
    while (end > 0 && !IsFolderSeparator(executablePath.at(end - 1)))
        --end;
    return executablePath.left(end) + HelpFileName();
}

QString HelpFilePath() {
    return HelpFilePath(ExecutablePath());
}

QString HelpWarningText(const QString& helpPath) {
    return QStringLiteral("不能打开帮助文件") + helpPath + QStringLiteral("\r\n") +
           QStringLiteral("Can not Open Help File") + helpPath;
}

bool HelpFileExists(const QString& helpPath) {
    // A fresh QFileInfo each time: the file may appear or vanish while the program runs.
    const QFileInfo info(helpPath);
    return info.isFile();
}

} // namespace velomat
