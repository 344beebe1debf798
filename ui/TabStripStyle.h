#pragma once
// The tab strip of the main window's page control, a few pixels lower than the desktop style
// draws it: with the window's 15-pixel Song face the style's strip would leave the pages
// shorter than the group boxes they hold, and cut off their bottom frame lines.

#include <QProxyStyle>

namespace velomat {

class TabStripStyle : public QProxyStyle {
    Q_OBJECT
public:
    /// Pixels taken off the space above and below each tab's caption.
    static constexpr int kTrim = 6;

    TabStripStyle();
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace velomat
