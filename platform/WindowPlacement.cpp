/*
 * Centres a window on its screen's available area by the size of its frame, not of its client
 * area.
 */
#include "WindowPlacement.h"

#include <QScreen>
#include <QWidget>

QPoint centredFramePosition(const QRect &area, const QSize &client, const QMargins &frame)
{
    // Area 1000 wide at x 0, client 380 with margins of 10: outer 400, x 300.
    const QSize outer = client.grownBy(frame);
    return {area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2};
}

void centreFrameOnScreen(QWidget &window)
{
    // A top-level window's position is that of its frame.
    window.move(centredFramePosition(window.screen()->availableGeometry(), window.size(),
                                     expectedFrameMargins(window)));
}
