#pragma once

#include "IdleSource.h"

#include <memory>

struct _XDisplay;

// The X server's own count of the time since the last key or pointer input,
// from its XScreenSaver extension.
class X11IdleSource : public IdleSource
{
public:
    // The source on the toolkit's X connection, or nothing when the toolkit
    // runs on no X server or the server lacks the extension.
    static std::unique_ptr<X11IdleSource> connectToServer();
    ~X11IdleSource() override;

    std::uint32_t idleSeconds() override;

private:
    // The extension's answer, kept for every query; its type is the X
    // headers', which would redefine names of the toolkit's here.
    struct Answer;
    X11IdleSource(_XDisplay *display, std::unique_ptr<Answer> answer);

    _XDisplay *m_display;
    std::unique_ptr<Answer> m_answer;
};
