#include "IdleSourceFactory.h"
#include "LastInputIdleSource_windows.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

namespace {

// The source itself, and the one the factory gives the program, which needs
// no module on Windows.
std::unique_ptr<IdleSource> sourceMadeBy(bool factory)
{
    return factory ? createIdleSource("no module here") : std::make_unique<LastInputIdleSource>();
}

class LastInputIdleSourceTest : public testing::TestWithParam<bool>
{
};

TEST_P(LastInputIdleSourceTest, IsTheTimeSinceTheLastInputInWholeSeconds)
{
    const std::unique_ptr<IdleSource> source = sourceMadeBy(GetParam());
    LASTINPUTINFO last{};
    last.cbSize = sizeof last;
    ASSERT_TRUE(GetLastInputInfo(&last));
    // Unsigned arithmetic on the 32-bit tick count, as across its wrap.
    const DWORD before = GetTickCount() - last.dwTime;
    const std::uint32_t idle = source->idleSeconds();
    const DWORD after = GetTickCount() - last.dwTime;

    LASTINPUTINFO again{};
    again.cbSize = sizeof again;
    ASSERT_TRUE(GetLastInputInfo(&again));
    ASSERT_EQ(again.dwTime, last.dwTime) << "input came while the test ran";
    EXPECT_GE(idle, before / 1000);
    EXPECT_LE(idle, after / 1000);
}

INSTANTIATE_TEST_SUITE_P(Sources, LastInputIdleSourceTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "FromTheFactory" : "Itself");
                         });

} // namespace
