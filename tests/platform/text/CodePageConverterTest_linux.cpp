#include "CodePageConverter.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(CodePageConverter, LocaleWithoutCodePageCountsAsUtf8)
{
    const char *saved = std::getenv("LC_ALL");
    const std::string restore = saved ? saved : "";
    setenv("LC_ALL", "C", 1);
    EXPECT_TRUE(CodePageConverter::system().isUtf8());
    if (saved)
        setenv("LC_ALL", restore.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

} // namespace
