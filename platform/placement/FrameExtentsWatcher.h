#pragma once

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>

class QWidget;

// Tells when the window manager makes known the frame it puts around a
// window, by setting the window's frame extents. Some window managers tell
// the frame of a window that asks before it is shown, some only once they
// have framed it, and some well after it is on the screen.
class FrameExtentsWatcher : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit FrameExtentsWatcher(QWidget &window, QObject *parent = nullptr);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // The frame around the window, in device pixels.
    void frameKnown(const QMargins &devicePixels);

private:
    QWidget &m_window;
    quint32 m_extentsAtom = 0;
};
