/*
 * Loads a pixel-art picture and enlarges it by whole factors with nearest-neighbour scaling,
 * tagging each copy with its device pixel ratio; CrispIcon collects scales 1 to 3 into one icon,
 * while CrispPixmap picks a single scale.
 */
#include "resources/Resources.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace velomat::images {
namespace {

constexpr int kLargestScale = 3;

QPixmap Enlarged(const QImage& design, int scale) {
    // Nearest neighbour: each pixel of the design becomes a square of scale x scale pixels.
    QPixmap pixmap = QPixmap::fromImage(
        design.scaled(design.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

} // namespace

QIcon CrispIcon(const QString& path) {
    const QImage design(path);
    QIcon icon;
    if (design.isNull())
        return icon;
    for (int scale = 1; scale <= kLargestScale; ++scale)
        icon.addPixmap(Enlarged(design, scale));
    return icon;
}

QPixmap CrispPixmap(const QString& path, qreal devicePixelRatio) {
    const QImage design(path);
    if (design.isNull())
        return {};
    // The 0.01 tolerance keeps a ratio that is barely above a whole number on it: 2.004 gives
    // ceil(1.994) = 2, 1.25 gives 2, and 4.0 is clamped to 3.
    const int scale =
        std::clamp(static_cast<int>(std::ceil(devicePixelRatio - 0.01)), 1, kLargestScale);
    return Enlarged(design, scale);
}

} // namespace velomat::images
