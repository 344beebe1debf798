#pragma once
// Paths of the program's pictures in the Qt resources.

#include <QString>

namespace velomat::images {

inline QString ProgramIcon() {
    return QStringLiteral(":/images/velomat.xpm");
}
inline QString ClearGlyph() {
    return QStringLiteral(":/images/clear.xpm");
}
inline QString SaveGlyph() {
    return QStringLiteral(":/images/save.xpm");
}
inline QString LoadGlyph() {
    return QStringLiteral(":/images/load.xpm");
}

} // namespace velomat::images
