/*
 * Shrinks only the vertical space around tab captions and leaves every other metric to the base
 * style.
 */
#include "ui/TabStripStyle.h"

#include <algorithm>

namespace velomat {

TabStripStyle::TabStripStyle() : QProxyStyle(nullptr) {
    setObjectName(QStringLiteral("TabStripStyle"));
}

int TabStripStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                               const QWidget* widget) const {
    const int value = QProxyStyle::pixelMetric(metric, option, widget);
    // A base value of 4 gives 0, never a negative value.
    if (metric == PM_TabBarTabVSpace)
        return std::max(0, value - kTrim);
    return value;
}

} // namespace velomat
