#pragma once

#include "FakeIdle.h"
#include "FakePrompts.h"
#include "FakeTray.h"
#include "MainWindow.h"
#include "RecordingPlayer.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

// A main window whose files live in a temporary program directory and whose
// questions are answered by a script.
struct WindowFixture
{
    QTemporaryDir directory;
    FakePrompts prompts;
    FakeTray tray;
    FakeIdle idle;
    RecordingPlayer player;
    QList<QUrl> openedUrls;
    std::unique_ptr<MainWindow> window;

    QString path(const QString &name) const { return directory.filePath(name); }

    MainWindow &create()
    {
        window = std::make_unique<MainWindow>(MainWindow::Services{
            directory.path(), &prompts, [this](const QUrl &url) { openedUrls << url; }, &tray,
            &idle, &player, directory.path()});
        return *window;
    }

    MainWindow &show()
    {
        if (!window)
            create();
        window->show();
        return *window;
    }

    template <typename T = QWidget> T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    void click(const char *name) { QTest::mouseClick(control(name), Qt::LeftButton); }
};
