#pragma once

#include "FakeIdle.h"
#include "FakePrompts.h"
#include "FakeTimers.h"
#include "FakeTray.h"
#include "RecordingPlayer.h"
#include "Services.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace std::chrono_literals;

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A moment's fields on a clock that keeps UTC, as the test clock's start does.
inline LocalTime utcTimeAt(std::int64_t secondsSinceEpoch)
{
    using namespace std::chrono;
    const sys_seconds instant{seconds(secondsSinceEpoch)};
    const sys_days day = floor<days>(instant);
    const year_month_day date(day);
    const hh_mm_ss<seconds> time(instant - day);
    return {int(date.year()),          int(unsigned(date.month())), int(unsigned(date.day())),
            int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()),
            secondsSinceEpoch};
}

// The world a session lives in during a test: a temporary directory for its
// files and its sound, scripted prompts, and fakes for the tray, the idle
// time, the player, the timers and the local time.
struct SessionWorld
{
    QTemporaryDir directory;
    FakePrompts prompts;
    FakeTray tray;
    FakeIdle idle;
    RecordingPlayer player;
    FakeTimers timers;
    // The local clock's fields as a test sets them; its seconds since the
    // epoch move on with the timers' clock, from epochAtStart.
    LocalTime localTime{2026, 12, 30, 9, 0, 0};
    // 2026-12-30 09:00 UTC.
    static constexpr std::int64_t EpochAtStart = 1798621200;
    std::int64_t epochAtStart = EpochAtStart;
    std::string timeSeparator = ":";

    Services services()
    {
        const std::filesystem::path here(directory.path().toStdU16String());
        return {
            .resourceDirectory = here,
            .dataDirectory = here,
            .prompts = &prompts,
            .tray = &tray,
            .idle = &idle,
            .player = &player,
            .timers = timers.factory(),
            .localTime =
                [this] {
                    LocalTime now = localTime;
                    now.secondsSinceEpoch = secondsSinceEpoch();
                    return now;
                },
            .localTimeAt = utcTimeAt,
            .codePage = CodePageConverter("UTF-8"),
            .timeSeparator = timeSeparator,
        };
    }

    std::int64_t secondsSinceEpoch() const
    {
        return epochAtStart +
               std::chrono::duration_cast<std::chrono::seconds>(timers.now.time_since_epoch())
                   .count();
    }

    QString path(const QString &name) const { return directory.filePath(name); }
    QByteArray file(const char *name) const { return fileBytes(path(QLatin1String(name))); }
    QByteArray log() const { return file("log.txt"); }

    // The run's tick timer, of one second, and the stopped reminder, of ten minutes.
    FakeTimer *tickTimer() const { return timerOf(1s); }
    FakeTimer *reminder() const { return timerOf(600s); }
    FakeTimer *timerOf(std::chrono::milliseconds period) const
    {
        FakeTimer *timer = timers.of(period);
        if (!timer)
            qFatal("the session made no timer of %lld ms", static_cast<long long>(period.count()));
        return timer;
    }
    // Seconds passing on the session's clock.
    void tick(int seconds = 1) { timers.advance(std::chrono::seconds(seconds)); }
};
