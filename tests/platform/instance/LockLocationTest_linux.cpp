#include "LockLocation_linux.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class LockLocationTest : public testing::Test
{
protected:
    LockLocationTest()
    {
        std::string pattern = (fs::temp_directory_path() / "hourwick-lock.XXXXXX").string();
        root = mkdtemp(pattern.data());
        fs::create_directory(root / "runtime");
        fs::create_directory(root / "tmp");
        fs::create_directory(root / "home");
        chmod((root / "runtime").c_str(), 0700);
        chmod((root / "tmp").c_str(), 01777);
    }
    ~LockLocationTest() override { fs::remove_all(root); }

    std::optional<std::string> pathFor(const char *runtime, const std::string &home = "")
    {
        return LockLocation::lockPath("Guard", runtime, (root / "tmp").string(),
                                      home.empty() ? (root / "home").string() : home);
    }
    fs::path ownTemp() const { return root / "tmp" / ("Guard-" + std::to_string(getuid())); }
    fs::path ownHome() const { return root / "home" / (".Guard-" + std::to_string(getuid())); }
    static mode_t modeOf(const fs::path &path)
    {
        struct stat st = {};
        lstat(path.c_str(), &st);
        return st.st_mode & 07777;
    }

    fs::path root;
};

TEST_F(LockLocationTest, TheSessionsOwnRuntimeDirectoryComesFirst)
{
    const std::string runtime = (root / "runtime").string();
    EXPECT_EQ(pathFor(runtime.c_str()), runtime + "/Guard.lock");
    EXPECT_FALSE(fs::exists(ownTemp()));
}

TEST_F(LockLocationTest, WithoutARuntimeDirectoryAPrivateOneIsMadeInTheSharedTemp)
{
    for (const char *runtime : {static_cast<const char *>(nullptr), ""}) {
        EXPECT_EQ(pathFor(runtime), ownTemp().string() + "/Guard.lock");
        EXPECT_EQ(modeOf(ownTemp()), 0700u);
    }
}

TEST_F(LockLocationTest, ARuntimeDirectoryOthersMayWriteIsPassedOver)
{
    chmod((root / "runtime").c_str(), 0777);
    const std::string runtime = (root / "runtime").string();
    EXPECT_EQ(pathFor(runtime.c_str()), ownTemp().string() + "/Guard.lock");
}

TEST_F(LockLocationTest, ANameInTheSharedTempThatIsNotPrivateSendsTheLockHome)
{
    const struct
    {
        const char *label;
        void (*prepare)(const fs::path &own, const fs::path &root);
    } cases[] = {
        {"open to everyone",
         [](const fs::path &own, const fs::path &) {
             fs::create_directory(own);
             chmod(own.c_str(), 0777);
         }},
        {"a link to a directory of ours",
         [](const fs::path &own, const fs::path &root) {
             fs::create_directory(root / "elsewhere");
             chmod((root / "elsewhere").c_str(), 0700);
             fs::create_directory_symlink(root / "elsewhere", own);
         }},
        {"a file", [](const fs::path &own, const fs::path &) { std::ofstream(own) << "x"; }},
    };
    for (const auto &c : cases) {
        fs::remove_all(ownTemp());
        fs::remove_all(ownHome());
        c.prepare(ownTemp(), root);
        EXPECT_EQ(pathFor(nullptr), ownHome().string() + "/Guard.lock") << c.label;
        EXPECT_EQ(modeOf(ownHome()), 0700u) << c.label;
    }
}

TEST_F(LockLocationTest, ADirectoryAnotherUserMadeFirstIsNeverUsed)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can make a directory that belongs to another user";
    fs::create_directory(ownTemp());
    chmod(ownTemp().c_str(), 0700);
    ASSERT_EQ(chown(ownTemp().c_str(), 65534, 65534), 0);
    EXPECT_EQ(pathFor(nullptr), ownHome().string() + "/Guard.lock");
    // With no home to fall back on there is no place, and no guard.
    EXPECT_EQ(LockLocation::lockPath("Guard", nullptr, (root / "tmp").string(), ""), std::nullopt);
}

TEST_F(LockLocationTest, EveryPlaceALockMayHaveIsLookedAtAndNoneIsMade)
{
    const std::string tmp = (root / "tmp").string();
    const std::string runtime = (root / "runtime").string();
    const std::string home = (root / "home").string();
    const std::string own = "Guard-" + std::to_string(getuid());
    const std::string inTemp = tmp + "/" + own + "/Guard.lock";
    const std::string inHome = home + "/." + own + "/Guard.lock";
    struct Case
    {
        const char *name;
        const char *runtime;
        std::string home;
        std::vector<std::string> paths;
    };
    for (const Case &c :
         {Case{"AllThree", runtime.c_str(), home, {runtime + "/Guard.lock", inTemp, inHome}},
          Case{"NoRuntimeDirectory", nullptr, home, {inTemp, inHome}},
          Case{"EmptyRuntimeDirectory", "", home, {inTemp, inHome}},
          Case{"NoHome", runtime.c_str(), "", {runtime + "/Guard.lock", inTemp}}}) {
        EXPECT_EQ(LockLocation::possiblePaths("Guard", c.runtime, tmp, c.home), c.paths) << c.name;
    }
    EXPECT_FALSE(fs::exists(ownTemp()));
    EXPECT_FALSE(fs::exists(ownHome()));
}

TEST_F(LockLocationTest, EachPathTheLockTakesIsAPossibleOne)
{
    const std::string tmp = (root / "tmp").string();
    const std::string home = (root / "home").string();
    const std::string runtime = (root / "runtime").string();
    // The runtime directory, the shared temp's and, with that one taken by
    // a file, the home's.
    for (const char *directory : {runtime.c_str(), static_cast<const char *>(nullptr)}) {
        const std::optional<std::string> chosen = pathFor(directory);
        ASSERT_TRUE(chosen.has_value());
        const std::vector<std::string> possible =
            LockLocation::possiblePaths("Guard", directory, tmp, home);
        EXPECT_NE(std::find(possible.begin(), possible.end(), *chosen), possible.end()) << *chosen;
    }
    fs::remove_all(ownTemp());
    std::ofstream(ownTemp()) << "not a folder";
    const std::optional<std::string> chosen = pathFor(nullptr);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, (ownHome() / "Guard.lock").string());
    const std::vector<std::string> possible =
        LockLocation::possiblePaths("Guard", nullptr, tmp, home);
    EXPECT_EQ(possible.back(), *chosen);
}

} // namespace
