#pragma once
// Where the settings file lies: beside the executable, named after it.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace velomat {

/// The characters that end a folder name in an executable path. On Windows these are "\" and
/// ":" (and "/", which Qt reports there too); elsewhere only "/".
QStringView NativePathSeparators();
/// The same characters as bytes of a path (PathBytes.h).
QByteArrayView NativePathSeparatorBytes();

/// The settings path of an executable: the path with the part from its last "." replaced by
/// ".ini". The path is scanned from its end for ".", and for any of `separators`; only a "."
/// found before a separator is cut, so a dot in a folder name never counts. A path without
/// such a "." keeps its whole name. Pure function.
///
/// Examples (separators "/"): "/opt/velomat/bin/velomat" -> "/opt/velomat/bin/velomat.ini",
/// "/opt/a.b.exe" -> "/opt/a.b.ini", "/opt/v.1/velomat" -> "/opt/v.1/velomat.ini".
QString SettingsPathFor(QStringView executablePath,
                        QStringView separators = NativePathSeparators());

/// The same rule on a path as the file system names it, in bytes of any encoding (UTF-8,
/// GBK, Latin-1 ...): the scan looks only for the ASCII bytes "." and the separators, which
/// never occur inside a character of UTF-8 or GBK on the systems where they separate folders
/// ("/"; on Windows the path bytes are UTF-8).
/// Example: "/opt/\xB3\xCC\xD0\xF2/velomat" -> "/opt/\xB3\xCC\xD0\xF2/velomat.ini".
QByteArray SettingsPathFor(QByteArrayView executablePath,
                           QByteArrayView separators = NativePathSeparatorBytes());

} // namespace velomat
