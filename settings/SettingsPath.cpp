#include "settings/SettingsPath.h"

namespace velomat {

QStringView NativePathSeparators() {
#ifdef Q_OS_WIN
    return u"/\\:";
#else
    return u"/";
#endif
}

QString SettingsPathFor(QStringView executablePath, QStringView separators) {
    // UTF-16 code units: no unit of a multi-unit character equals "." or a separator, so a
    // plain backward scan is safe for any name (Chinese, spaces, ...).
    qsizetype cut = executablePath.size();
    for (qsizetype i = executablePath.size() - 1; i >= 0; --i) {
        const QChar c = executablePath[i];
        if (c == u'.') {
            cut = i;
            break;
        }
        if (separators.contains(c))
            break;
    }
    return executablePath.left(cut).toString() + QStringLiteral(".ini");
}

} // namespace velomat
