/*
 * The plain arithmetic of placing a window: centring its frame, recognising a position the window
 * manager chose, and turning device pixels into logical ones.
 */
#include "WindowPlacement.h"

#include <cmath>

QPoint centredFramePosition(const QRect &area, const QSize &client, const QMargins &frame)
{
    const QSize outer = client.grownBy(frame);
    return {area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2};
}

bool misplacedByWindowManager(const QPoint &wanted, const QPoint &requested, const QPoint &actual,
                              const QMargins &frame)
{
    const QPoint corner(frame.left(), frame.top());
    if (corner.isNull() || actual == wanted)
        return false;
    // With a corner of (4, 30) and (100, 100) both wanted and requested, (104, 130) matches the
    // first habit and (96, 70) the second.
    return actual - requested == corner || actual == wanted - corner;
}

QMargins logicalFrameMargins(const QMargins &devicePixels, qreal devicePixelRatio)
{
    const auto logical = [devicePixelRatio](int pixels) {
        return static_cast<int>(std::lround(pixels / devicePixelRatio));
    };
    return {logical(devicePixels.left()), logical(devicePixels.top()),
            logical(devicePixels.right()), logical(devicePixels.bottom())};
}
