#include "settings/PathBytes.h"

#include <QFile>

namespace velomat {

// QFile::encodeName would give the ANSI code page on Windows, which cannot hold every name.
QByteArray PathToBytes(const QString& path) {
#ifdef Q_OS_WIN
    return path.toUtf8();
#else
    return QFile::encodeName(path);
#endif
}

QString PathForDisplay(const QByteArray& path) {
#ifdef Q_OS_WIN
    return QString::fromUtf8(path);
#else
    return QFile::decodeName(path);
#endif
}

} // namespace velomat
