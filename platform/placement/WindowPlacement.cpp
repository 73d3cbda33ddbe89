#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

QPoint centredFramePosition(const QRect &area, const QSize &client, const QMargins &frame)
{
    const QSize outer = client.grownBy(frame);
    return {area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2};
}

void centreFrameOnScreen(QWidget &window)
{
    const QMargins frame = expectedFrameMargins(window);
    const QPoint corner =
        centredFramePosition(window.screen()->availableGeometry(), window.size(), frame);
    // The client area goes inside the frame; placing the client area is the
    // same on every system, whether the toolkit knows the frame yet or not.
    window.setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), window.size()));
}
