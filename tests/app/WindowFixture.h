#pragma once

#include "MainWindow.h"
#include "SessionWorld.h"

#include <memory>

// A main window over its session, whose files live in a temporary directory
// and whose questions are answered by a script.
struct WindowFixture : SessionWorld
{
    Services windowServices;
    std::unique_ptr<Session> session;
    std::unique_ptr<MainWindow> window;
    // The addresses the window opened.
    QList<QUrl> openedUrls;

    MainWindow &create()
    {
        windowServices = services();
        session = std::make_unique<Session>(windowServices);
        window = std::make_unique<MainWindow>(*session, windowServices,
                                              [this](const QUrl &url) { openedUrls << url; });
        return *window;
    }

    // The first showing to its end, as the program's start has it.
    MainWindow &show()
    {
        if (!window)
            create();
        window->show();
        session->finishFirstShowing();
        return *window;
    }

    // The program's end: the window goes, then the session with the settings file.
    void end()
    {
        window.reset();
        session.reset();
    }

    template <typename T = QWidget> T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    void click(const char *name) { QTest::mouseClick(control(name), Qt::LeftButton); }

    // A run of the given seconds, by the buttons.
    void run(int seconds)
    {
        click("SBStart");
        tick(seconds);
        click("SBStop");
    }
};
