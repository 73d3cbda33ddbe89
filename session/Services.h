#pragma once

#include "CodePageConverter.h"
#include "LocalTime.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class IdleSource;
class NotificationArea;
class PeriodicTimer;
class Prompts;
class WavePlayer;

// Everything the session and the window take from the outside world; main
// gives the real ones, tests their own.
struct Services
{
    // Where "timer.wav" lies.
    std::filesystem::path resourceDirectory;
    // Where "hourwick.ini", "log.txt" and "hourwick.run" are kept.
    std::filesystem::path dataDirectory;
    // The questions and error reports, over the window.
    Prompts *prompts = nullptr;
    // The icon in the notification area, there while the session is.
    NotificationArea *tray = nullptr;
    // The user's idle time, for the inactivity stop.
    IdleSource *idle = nullptr;
    // Plays the tic-tac while a run is on.
    WavePlayer *player = nullptr;
    // Makes the session's timers, each ticking at the given period.
    std::function<std::unique_ptr<PeriodicTimer>(std::chrono::milliseconds period)> timers;
    // The local date and time, for the log and the crash record.
    std::function<LocalTime()> localTime;
    // The local date and time of a moment given in seconds since the epoch.
    std::function<LocalTime(std::int64_t secondsSinceEpoch)> localTimeAt;
    // The user's code page and time separator.
    CodePageConverter codePage{"UTF-8"};
    std::string timeSeparator = ":";
};
