#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Places a top-level window that is not shown yet so that its frame, the
// window as the user sees it, is centred on its screen's work area.
void centreFrameOnScreen(QWidget &window);

// The top-left corner of a frame around a client area of the given size,
// centred on the area.
QPoint centredFramePosition(const QRect &area, const QSize &client, const QMargins &frame);

// The frame the window manager will put around the window when it is shown;
// none without a window manager.
QMargins expectedFrameMargins(QWidget &window);

// Makes the next showing of a hidden window bring it up normal, not
// minimised, whatever the window system kept from an earlier minimising.
void clearMinimisedStart(QWidget &window);
