#include "WindowPlacement.h"

#include <cmath>

QPoint centredFramePosition(const QRect &area, const QSize &client, const QMargins &frame)
{
    const QSize outer = client.grownBy(frame);
    return {area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2};
}

QMargins logicalFrameMargins(const QMargins &devicePixels, qreal devicePixelRatio)
{
    const auto logical = [devicePixelRatio](int pixels) {
        return static_cast<int>(std::lround(pixels / devicePixelRatio));
    };
    return {logical(devicePixels.left()), logical(devicePixels.top()),
            logical(devicePixels.right()), logical(devicePixels.bottom())};
}
