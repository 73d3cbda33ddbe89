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
// seen, so that it comes back there.
class FramePlacement : public QObject
{
    Q_OBJECT

public:
    explicit FramePlacement(QWidget &window);

    // Centres the frame of the window, not shown yet, on its screen's work area.
    void centreOnScreen();

    // The window manager has told the frame around the window, in device
    // pixels. The first frame told after centreOnScreen() centres the window
    // again.
    void frameKnown(const QMargins &devicePixels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void centre(const QMargins &devicePixels);

    QWidget &m_window;
    // Where the client area was last seen, or was put.
    std::optional<QPoint> m_place;
    // Centred with the frame the window manager told, or without a frame
    // to tell: nothing more to wait for.
    bool m_centred = false;
};
