#pragma once
// The full path of the running executable, beside which the settings file and the help file
// live. Tests may point it elsewhere.

#include <QString>

namespace velomat {

/// QCoreApplication::applicationFilePath(), or the path set by OverrideExecutablePath.
QString ExecutablePath();

/// Makes ExecutablePath() return path (an empty path restores the real one). For tests.
void OverrideExecutablePath(const QString& path);

} // namespace velomat
