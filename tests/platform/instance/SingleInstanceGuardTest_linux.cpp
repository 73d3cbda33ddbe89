// The guard in a runtime directory of the test's own.
#include "SingleInstanceGuard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SingleInstanceGuardTest : public testing::Test
{
protected:
    SingleInstanceGuardTest()
    {
        std::string pattern = (fs::temp_directory_path() / "hourwick-guard.XXXXXX").string();
        runtime = mkdtemp(pattern.data());
        chmod(runtime.c_str(), 0700);
        if (const char *old = std::getenv("XDG_RUNTIME_DIR"))
            oldRuntime = old;
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    ~SingleInstanceGuardTest() override
    {
        if (oldRuntime)
            setenv("XDG_RUNTIME_DIR", oldRuntime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        fs::remove_all(runtime);
    }

    fs::path runtime;
    std::optional<std::string> oldRuntime;
};

TEST_F(SingleInstanceGuardTest, IsHeldWhileACopyHoldsTheMark)
{
    EXPECT_FALSE(SingleInstanceGuard::isHeld("Guard"));
    {
        const SingleInstanceGuard guard("Guard");
        ASSERT_FALSE(guard.anotherCopyIsRunning());
        EXPECT_TRUE(SingleInstanceGuard::isHeld("Guard"));
        EXPECT_FALSE(SingleInstanceGuard::isHeld("Another"));
        // Looking does not take it: the next copy is still refused.
        EXPECT_TRUE(SingleInstanceGuard("Guard").anotherCopyIsRunning());
    }
    // The lock file stays, unlocked.
    EXPECT_TRUE(fs::exists(runtime / "Guard.lock"));
    EXPECT_FALSE(SingleInstanceGuard::isHeld("Guard"));
}

TEST_F(SingleInstanceGuardTest, LookingMakesNothing)
{
    EXPECT_FALSE(SingleInstanceGuard::isHeld("Guard"));
    EXPECT_TRUE(fs::is_empty(runtime));
}

TEST_F(SingleInstanceGuardTest, ALinkInTheLocksPlaceIsNoMark)
{
    const fs::path target = runtime / "elsewhere.lock";
    const SingleInstanceGuard holder("elsewhere");
    ASSERT_TRUE(fs::exists(target));
    fs::create_symlink(target, runtime / "Guard.lock");
    EXPECT_FALSE(SingleInstanceGuard::isHeld("Guard"));
}

} // namespace
