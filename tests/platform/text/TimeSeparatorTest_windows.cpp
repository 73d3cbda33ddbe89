#include "TimeSeparator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace {

// Wine gives a program the user locale named by the locale variables it was
// started with (and the programs it starts the same one), so each locale is
// a run of its own; see CMakeLists.txt.
TEST(UserTimeSeparator, IsTheOneOfTheUserLocale)
{
    const char *variable = std::getenv("LC_ALL");
    const std::string_view locale = variable ? variable : "";
    const struct
    {
        std::string_view locale;
        const char *separator;
    } known[] = {{"en_US", ":"}, {"fi_FI", "."}, {"de_DE", ":"}};
    for (const auto &k : known) {
        if (locale.substr(0, k.locale.size()) == k.locale) {
            EXPECT_EQ(userTimeSeparator(), k.separator);
            return;
        }
    }
    GTEST_SKIP() << "run with LC_ALL one of en_US, fi_FI, de_DE";
}

} // namespace
