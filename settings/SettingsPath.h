#pragma once
// Where the settings file lies: beside the executable, named after it.

#include <QString>
#include <QStringView>

namespace velomat {

/// The characters that end a folder name in an executable path. On Windows these are "\" and
/// ":" (and "/", which Qt reports there too); elsewhere only "/".
QStringView NativePathSeparators();

/// The settings path of an executable: the path with the part from its last "." replaced by
/// ".ini". The path is scanned from its end for ".", and for any of `separators`; only a "."
/// found before a separator is cut, so a dot in a folder name never counts. A path without
/// such a "." keeps its whole name. Pure function.
///
/// Examples (separators "/"): "/opt/velomat/bin/velomat" -> "/opt/velomat/bin/velomat.ini",
/// "/opt/a.b.exe" -> "/opt/a.b.ini", "/opt/v.1/velomat" -> "/opt/v.1/velomat.ini".
QString SettingsPathFor(QStringView executablePath,
                        QStringView separators = NativePathSeparators());

} // namespace velomat
