#pragma once

#include <QObject>

// Whether the toolkit's icon may be made yet. The toolkit settles once per
// run, when its first icon is made, between a StatusNotifierItem and an
// XEmbed icon, taking the first only if a StatusNotifierItem host is on the
// session bus then. On Wayland, with no XEmbed there, an icon made before a
// host came would never show, and at login the program may start before the
// tray; so there the icon waits for a host. Once made, the toolkit's item
// registers again with each host that comes after.
class TrayHost : public QObject
{
    Q_OBJECT

public:
    explicit TrayHost(QObject *parent = nullptr);

    bool isReady() const { return m_ready; }

signals:
    // Once, when the icon may be made after all.
    void ready();

private slots:
    // Asks the watcher whether a host is registered.
    void ask();

private:
    bool m_ready = false;
};
