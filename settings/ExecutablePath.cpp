#include "settings/ExecutablePath.h"

#include <QCoreApplication>

namespace velomat {
namespace {
QString& Override() {
    static QString path;
    return path;
}
} // namespace

QString ExecutablePath() {
    return Override().isEmpty() ? QCoreApplication::applicationFilePath() : Override();
}

void OverrideExecutablePath(const QString& path) {
    Override() = path;
}

} // namespace velomat
