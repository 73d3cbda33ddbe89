#include "ProgramPlaces.h"
#include "TempDirectory.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

namespace fs = std::filesystem;

struct PlacesCase
{
    const char *name;
    // Relative to a temporary root; "" for the configured folder means none.
    const char *program;
    const char *configuredBin;
    const char *xdgDataHome; // absolute ones are taken below the root
    bool installedFolder;    // lib/hourwick exists beside bin
    const char *data;
    const char *resources;
};

void PrintTo(const PlacesCase &c, std::ostream *os)
{
    *os << c.name;
}

class ProgramPlacesTest : public testing::TestWithParam<PlacesCase>
{
};

TEST_P(ProgramPlacesTest, ChoosesTheFolders)
{
    const PlacesCase &c = GetParam();
    TempDirectory root;
    fs::create_directories(root / "usr/bin");
    fs::create_directories(root / "build/app");
    if (c.installedFolder)
        fs::create_directories(root / "usr/lib/hourwick");
    const InstalledLayout layout{*c.configuredBin ? root / c.configuredBin : fs::path(),
                                 "../lib/hourwick"};
    std::string xdg = c.xdgDataHome;
    if (!xdg.empty() && xdg.front() == '/')
        xdg = (root.path() / xdg.substr(1)).string();

    const ProgramPlaces places = programPlaces(root / c.program, layout, xdg, root / "home/ann");

    EXPECT_EQ(places.data, root / c.data);
    EXPECT_EQ(places.resources, root / c.resources);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, ProgramPlacesTest,
    testing::Values(
        PlacesCase{"InstalledUsesXdgDataHome", "usr/bin", "usr/bin", "/xdg", true, "xdg/hourwick",
                   "usr/lib/hourwick"},
        PlacesCase{"InstalledWithoutXdgUsesHomeLocalShare", "usr/bin", "usr/bin", "", true,
                   "home/ann/.local/share/hourwick", "usr/lib/hourwick"},
        PlacesCase{"RelativeXdgDataHomeIsIgnored", "usr/bin", "usr/bin", "rel/xdg", true,
                   "home/ann/.local/share/hourwick", "usr/lib/hourwick"},
        PlacesCase{"ConfiguredFolderWrittenWithSlashAndDots", "usr/bin", "usr/./bin/", "/xdg",
                   true, "xdg/hourwick", "usr/lib/hourwick"},
        PlacesCase{"BuildTreeKeepsEverythingBesideItself", "build/app", "usr/bin", "/xdg", true,
                   "build/app", "build/app"},
        PlacesCase{"MovedInstallationKeepsDataBesideItselfButFindsItsSound", "usr/bin",
                   "opt/bin", "/xdg", true, "usr/bin", "usr/lib/hourwick"},
        PlacesCase{"LoneCopyInTheConfiguredFolder", "usr/bin", "usr/bin", "/xdg", false,
                   "xdg/hourwick", "usr/bin"},
        PlacesCase{"NoConfiguredFolder", "usr/bin", "", "/xdg", true, "usr/bin",
                   "usr/lib/hourwick"}),
    [](const testing::TestParamInfo<PlacesCase> &info) { return std::string(info.param.name); });

} // namespace
