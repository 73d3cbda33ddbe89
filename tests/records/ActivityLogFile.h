#pragma once

#include "ActivityLog.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

// The day, the header and the fresh log of the activity log's tests, on
// every system.
inline const LocalTime May1{2024, 5, 1, 14, 3, 7};
inline const std::string Header = "Stop                  Time       All        Task\r\n";

class ActivityLogFile : public testing::Test
{
protected:
    TempDirectory dir;
    std::filesystem::path file = dir / "log.txt";
    ActivityLog log{file, CodePageConverter("UTF-8")};
};
