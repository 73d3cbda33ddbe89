/*
 * The program's folder counts as the configured one even when the configuration names it through a
 * symbolic link, so data goes below the home folder.
 */
#include "ProgramPlaces.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(ProgramPlaces, ConfiguredFolderReachedThroughALinkIsTheSame)
{
    TempDirectory root;
    fs::create_directories(root / "usr/bin");
    fs::create_directory_symlink("usr/bin", root / "bin");
    const ProgramPlaces places =
        programPlaces(root / "usr/bin", {root / "bin", ""}, "", root / "home");
    EXPECT_EQ(places.data, root / "home/.local/share/hourwick");
}

} // namespace
