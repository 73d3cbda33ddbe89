#pragma once

#include "SettingsFile.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <string>

// A settings file with a list, for the faults of every system.
class SettingsFileFaults : public testing::Test
{
protected:
    TempDirectory dir;
    std::filesystem::path path = dir / "hourwick.ini";
    const std::string old = "[Form1]\r\nShowCmd=1\r\n\r\n[Form1\\ComboBoxTask_Items]\r\nCount=1\r\n"
                            "Item0=Years of work @ 987654\r\n\r\n";
};
