#include "settings/SettingsPath.h"

namespace velomat {
namespace {

// Where the extension of the path's last name starts, or the path's size when it has none.
template <typename View> qsizetype ExtensionStart(View path, View separators) {
    // UTF-16 code units, or bytes: no unit of a multi-unit character equals "." or a
    // separator, so a plain backward scan is safe for any name (Chinese, spaces, ...).
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (path[i] == u'.')
            return i;
        if (separators.contains(path[i]))
            break;
    }
    return path.size();
}

} // namespace

QStringView NativePathSeparators() {
#ifdef Q_OS_WIN
    return u"/\\:";
#else
    return u"/";
#endif
}

QByteArrayView NativePathSeparatorBytes() {
#ifdef Q_OS_WIN
    return "/\\:";
#else
    return "/";
#endif
}

QString SettingsPathFor(QStringView executablePath, QStringView separators) {
    return executablePath.left(ExtensionStart(executablePath, separators)).toString() +
           QStringLiteral(".ini");
}

QByteArray SettingsPathFor(QByteArrayView executablePath, QByteArrayView separators) {
    return executablePath.first(ExtensionStart(executablePath, separators)).toByteArray() +
           QByteArrayLiteral(".ini");
}

} // namespace velomat
