#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>

#include <optional>

class QWidget;

// Keeps a top-level window where it belongs. At the start its frame, the
// window as the user sees it, is centred on the screen's work area: with the
// frame the window manager has told by then, and once more when it tells it
// later, without waiting for it. A hidden window stays where it was last
// seen, so that it comes back there. Where the window manager puts the window
// elsewhere than asked (see misplacedByWindowManager), it is asked again.
class FramePlacement : public QObject
{
    Q_OBJECT

public:
    explicit FramePlacement(QWidget &window);

    // Centres the frame of the window, not shown yet, on its screen's work area.
    void centreOnScreen();

    // The window manager has told the frame around the window, in device
    // pixels. The first frame told after centreOnScreen(), or the first not
    // empty, centres the window again, unless the user has moved it since.
    void frameKnown(const QMargins &devicePixels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Centres the frame, in logical pixels, around the window.
    void centre(const QMargins &frame);
    void request(const QPoint &clientCorner);
    // Whether the window manager's move to `position` was undone.
    bool correctPlacement(const QPoint &position);

    QWidget &m_window;
    // Where the client area was last seen, or was put.
    std::optional<QPoint> m_place;
    // The client area's position last asked for, by us or by the toolkit's
    // showing of the window.
    QPoint m_requested;
    // The frame last told, in logical pixels.
    QMargins m_frame;
    // Requests made again since the window was last shown or centred: a window
    // manager that never does as asked is not asked without end.
    int m_corrections = 0;
    // Made full screen by the window manager and asked to leave it, since the
    // window was last shown.
    bool m_leftFullScreen = false;
    // Centred with the frame the window manager told, or without a frame
    // to tell: nothing more to wait for but a new frame.
    bool m_centred = false;
    // Where the client area was centred, and with which frame.
    std::optional<QPoint> m_centredPlace;
    QMargins m_centredFrame;
};
