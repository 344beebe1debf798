#pragma once
// The size a new window opens at: the size it wants, or less where the screen's available area
// (the desktop without its panels, in logical pixels) is smaller.

#include <QSize>

class QScreen;

namespace velomat {

/// `wanted`, bounded by `available` less the room the desktop's frame usually takes (a title
/// bar and thin borders).
QSize BoundedToArea(QSize wanted, QSize available);

/// BoundedToArea with the available area of `on`; `wanted` itself when there is no screen.
QSize BoundedToScreen(QSize wanted, const QScreen* on);

} // namespace velomat
