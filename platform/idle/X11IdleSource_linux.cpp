/*
 * Asks the X server for its idle time over the connection the toolkit already has open.
 * connectToServer() checks the extension once and allocates one answer structure, which each
 * idleSeconds() call overwrites.
 */
#include "X11IdleSource_linux.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

// Owns the structure Xlib allocated, which must go back through XFree(); a copy would free it
// twice.
struct X11IdleSource::Answer
{
    explicit Answer(XScreenSaverInfo *info) : info(info) {}
    ~Answer() { XFree(info); }
    Answer(const Answer &) = delete;
    Answer &operator=(const Answer &) = delete;

    XScreenSaverInfo *info;
};

X11IdleSource::X11IdleSource(_XDisplay *display, std::unique_ptr<Answer> answer)
    : m_display(display), m_answer(std::move(answer))
{
}

// Defined here because unique_ptr can delete an Answer only where the type is complete.
X11IdleSource::~X11IdleSource() = default;

std::unique_ptr<X11IdleSource> X11IdleSource::connectToServer()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // The display stays the toolkit's, so this class never closes it.
    Display *display = x11 ? x11->display() : nullptr;
    int event = 0, error = 0;
    if (!display || !XScreenSaverQueryExtension(display, &event, &error))
        return nullptr;
    XScreenSaverInfo *info = XScreenSaverAllocInfo();
    if (!info)
        return nullptr;
    return std::unique_ptr<X11IdleSource>(
        new X11IdleSource(display, std::make_unique<Answer>(info)));
}

std::uint32_t X11IdleSource::idleSeconds()
{
    if (!XScreenSaverQueryInfo(m_display, DefaultRootWindow(m_display), m_answer->info))
        return 0;
    // The server counts milliseconds, and the division rounds down: 1999 gives 1.
    return static_cast<std::uint32_t>(m_answer->info->idle / 1000);
}
