#include "ChildProgram_windows.h"
#include "EndingDeadline.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr char HangingRole[] = "hangs-after-the-deadline";
constexpr char HangingEndRole[] = "hangs-while-ending";

void hangWhileEnding()
{
    Sleep(INFINITE);
}

[[maybe_unused]] const bool startedToHang = [] {
    const std::string role = ChildProgram::role();
    if (role == HangingRole) {
        limitEnding(1);
        Sleep(INFINITE);
    } else if (role == HangingEndRole) {
        // The program's own ending is what hangs here.
        limitEnding(1);
        std::atexit(hangWhileEnding);
        std::exit(0);
    }
    return false;
}();

class EndingDeadline : public testing::TestWithParam<const char *>
{
};

TEST_P(EndingDeadline, EndsAHungProgramWithCodeOneAndSaysSo)
{
    const ULONGLONG started = GetTickCount64();
    ChildProgram child(GetParam());
    ASSERT_TRUE(child.process());
    const std::optional<DWORD> code = child.waitForExit(20000);
    const ULONGLONG took = GetTickCount64() - started;

    ASSERT_TRUE(code) << "the program still runs after 20 s";
    EXPECT_EQ(*code, DWORD(1));
    EXPECT_GE(took, 1000u);
    // The rest is Wine starting the program, slow on a busy machine.
    EXPECT_LT(took, 10000u);
    // The standard error is in text mode, as every Windows program's is.
    EXPECT_EQ(child.errorOutput(), "hourwick: the program did not end in time and was ended\r\n");
}

INSTANTIATE_TEST_SUITE_P(Windows, EndingDeadline, testing::Values(HangingRole, HangingEndRole));

} // namespace
