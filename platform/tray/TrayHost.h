#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

// Whether the toolkit's icon may be made yet. The toolkit settles once per
// run, when its first icon is made, between a StatusNotifierItem and an
// XEmbed icon: a StatusNotifierItem only if a host of those is on the session
// bus then. An icon made before any tray was there would stay an XEmbed icon
// that no StatusNotifierItem host shows, and on Wayland, which has no XEmbed,
// no icon at all; at login the program may well start before the tray. So
// where no tray is there at start, the icon waits for the first that comes:
// a StatusNotifierItem host, or on X11 an XEmbed tray. Once made, the
// toolkit's item registers again with each host that comes after.
class TrayHost : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    explicit TrayHost(QObject *parent = nullptr);

    bool isReady() const { return m_ready; }

    // Hears an XEmbed tray that comes.
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

signals:
    // Once, when the icon may be made after all.
    void ready();

private slots:
    // Asks the StatusNotifierItem watcher whether a host is registered.
    void ask();

private:
    void becomeReady();

    bool m_ready = false;
    // On X11: the selection an XEmbed tray owns, and the message it sends when it comes.
    quint32 m_traySelection = 0;
    quint32 m_managerAtom = 0;
};
