#include "LocalClock.h"

#include <QDateTime>

LocalTime localNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(),   now.date().month(),  now.date().day(),      now.time().hour(),
            now.time().minute(), now.time().second(), now.toSecsSinceEpoch()};
}
