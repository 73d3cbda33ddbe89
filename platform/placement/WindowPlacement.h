#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;

// The top-left corner of a frame around a client area of the given size,
// centred on the area.
QPoint centredFramePosition(const QRect &area, const QSize &client, const QMargins &frame);

// Whether the window manager put the client area at `actual`, after
// `requested` was asked for, by one of two habits that the window is asked
// again to undo: taking the client area's position asked for as the frame's
// corner, or putting the client area at the frame's corner of `wanted` when
// mapping the window again. Any other position is the user's doing. The frame
// is in logical pixels.
bool misplacedByWindowManager(const QPoint &wanted, const QPoint &requested, const QPoint &actual,
                              const QMargins &frame);

// Frame extents as the window manager gives them, in device pixels, turned
// into the logical pixels the window's geometry is in.
QMargins logicalFrameMargins(const QMargins &devicePixels, qreal devicePixelRatio);

// The frame the window manager has put around the window, in device pixels:
// none (no margins) without a window manager, and nothing while the window
// manager has not told it yet.
std::optional<QMargins> currentFrameMargins(QWidget &window);

// Asks the window manager for the frame it puts around the window, and gives
// the frame in device pixels when it is known already; none without a window
// manager. The answer may come later: FrameExtentsWatcher tells it.
std::optional<QMargins> requestFrameMargins(QWidget &window);

// Makes the next showing of a hidden window bring it up normal, not
// minimised, whatever the window system kept from an earlier minimising.
void clearMinimisedStart(QWidget &window);

// Marks a window about to be hidden as one to start minimised: a window
// manager that maps it after it was hidden, from a request it had not
// handled yet, maps it minimised rather than on the screen.
void markMinimisedStart(QWidget &window);
