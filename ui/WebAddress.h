#pragma once
// The address of the program's web page: opened by the Help menu and carried by the phone
// code, so both always lead to the same place.

#include <QString>

namespace velomat {

/// The program's web page, as the desktop's opener and a phone's camera receive it.
inline constexpr char kWebAddress[] = "https://velomat.github.io/";

inline QString WebAddress() {
    return QString::fromLatin1(kWebAddress);
}

} // namespace velomat
