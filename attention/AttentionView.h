#pragma once

#include "MessageTable.h"

#include <cstdint>
#include <string>

// What the attention checks read at the moment they run, and what they have
// done. Texts are UTF-8.
class AttentionView
{
public:
    virtual ~AttentionView() = default;

    virtual bool notificationChecked() const = 0;
    virtual double notificationPeriod() const = 0;
    virtual bool inactivityChecked() const = 0;
    virtual double inactivityTimeout() const = 0;
    // A run is on.
    virtual bool isRunning() const = 0;
    virtual std::int32_t elapsedSeconds() const = 0;
    virtual std::string taskName() const = 0;
    virtual std::string displayText() const = 0;
    virtual const MessageTable &messages() const = 0;

    // A balloon from the notification-area icon.
    virtual void balloon(const std::string &title, const std::string &text) = 0;
    // Brings the window back as a click on the icon does.
    virtual void bringWindowBack() = 0;
    // Stop, as the Stop button does it. False when saving the records failed.
    virtual bool stopRun() = 0;
    virtual bool isWindowShowing() const = 0;
    // Shows the window once more, without the care bringWindowBack takes.
    virtual void showWindowAgain() = 0;
};
