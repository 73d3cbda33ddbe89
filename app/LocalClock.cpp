/*
 * Splits a QDateTime into the fields of a LocalTime; both public functions go through localTimeOf,
 * so date, time of day and epoch seconds belong to one moment.
 */
#include "LocalClock.h"

#include <QDateTime>

namespace {

LocalTime localTimeOf(const QDateTime &now)
{
    return {now.date().year(),   now.date().month(),  now.date().day(),      now.time().hour(),
            now.time().minute(), now.time().second(), now.toSecsSinceEpoch()};
}

} // namespace

LocalTime localNow()
{
    return localTimeOf(QDateTime::currentDateTime());
}

LocalTime localTimeAt(std::int64_t secondsSinceEpoch)
{
    return localTimeOf(QDateTime::fromSecsSinceEpoch(secondsSinceEpoch));
}
