#include "LocalClock.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

TEST(LocalClock, IsTheLocalTimeNow)
{
    const QDateTime before = QDateTime::currentDateTime();
    const LocalTime now = localNow();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime read(QDate(now.year, now.month, now.day),
                         QTime(now.hour, now.minute, now.second));
    ASSERT_TRUE(read.isValid());
    // Whole seconds: the reading is the second it was taken in.
    EXPECT_LE(before.addMSecs(-before.time().msec()), read);
    EXPECT_LE(read, after);
}

} // namespace
