#pragma once
// Paths of the program's pictures in the Qt resources.

#include <QIcon>
#include <QPixmap>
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

/// The picture at `path` as an icon that stays crisp on high-density screens: the design
/// itself for a device pixel ratio of 1, and the same design with every pixel drawn as a 2 x 2
/// and a 3 x 3 square for ratios 2 and 3 (instead of the blurred enlargement Qt would make).
/// A missing picture gives a null icon.
QIcon CrispIcon(const QString& path);

/// The picture at `path` for a screen of `devicePixelRatio`: the design enlarged pixel by
/// pixel to the whole ratio at or above it (1 to 3), marked with that ratio so it takes the
/// design's own logical size.
QPixmap CrispPixmap(const QString& path, qreal devicePixelRatio);

} // namespace velomat::images
