/*
 * Caps a wanted window size to what fits on the screen.
 */
#include "ui/ScreenFit.h"

#include <QScreen>

namespace velomat {

QSize BoundedToArea(QSize wanted, QSize available) {
    const QSize frame(16, 40);
    // Each dimension is capped separately: wanted 2000x900 with 1920x1040 available gives
    // 1904x900.
    return wanted.boundedTo(available - frame);
}

QSize BoundedToScreen(QSize wanted, const QScreen* on) {
    if (on == nullptr)
        return wanted;
    return BoundedToArea(wanted, on->availableGeometry().size());
}

} // namespace velomat
