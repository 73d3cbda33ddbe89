/*
 * Builds a small folder tree for each case and checks which folders programPlaces picks for data
 * and resources. A regular file "installed" in ../lib/hourwick marks an installation: resources
 * then come from that folder, and data goes below an absolute XDG_DATA_HOME or else below
 * .local/share in the home folder. Without the mark, both are the program's own folder.
 */
#include "ProgramPlaces.h"
#include "TempDirectory.h"

#include <fstream>

#include <gtest/gtest.h>

#include <ostream>

namespace {

namespace fs = std::filesystem;

enum class Beside
{
    Nothing,
    Installation,      // lib/hourwick with its mark, as an install leaves it
    FolderWithoutMark, // lib/hourwick alone, which no install leaves
    // The name is right but the kind is wrong, so a check for mere existence would be fooled.
    MarkThatIsAFolder,
};

struct PlacesCase
{
    const char *name;
    const char *program;     // relative to a temporary root
    Beside beside;           // what lies in ../lib/hourwick of the program's folder
    const char *xdgDataHome; // absolute ones are taken below the root
    const char *data;
    const char *resources;
};

// Found by GoogleTest through the namespace of PlacesCase; without it a failure would print the
// raw bytes of the struct.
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
    const fs::path program = root / c.program;
    // Must come first: the ".." in the installation path can be resolved only once the program's
    // folder exists.
    fs::create_directories(program);
    const fs::path installation = program / "../lib/hourwick";
    if (c.beside != Beside::Nothing)
        fs::create_directories(installation);
    if (c.beside == Beside::Installation)
        std::ofstream(installation / "installed") << "installed\n";
    if (c.beside == Beside::MarkThatIsAFolder)
        fs::create_directory(installation / "installed");
    std::string xdg = c.xdgDataHome;
    // The leading slash is cut because appending an absolute path would replace the root: "/xdg"
    // becomes xdg below the root. "rel/xdg" is passed on as it is.
    if (!xdg.empty() && xdg.front() == '/')
        xdg = (root.path() / xdg.substr(1)).string();

    const ProgramPlaces places =
        programPlaces(program, {"../lib/hourwick", "installed"}, xdg, root / "home/ann");

    // Paths are compared part by part, not on disk, so a result that still held "bin/.." would not
    // match.
    EXPECT_EQ(places.data, root / c.data);
    EXPECT_EQ(places.resources, root / c.resources);
}

INSTANTIATE_TEST_SUITE_P(
    Copies, ProgramPlacesTest,
    testing::Values(PlacesCase{"InstalledUsesXdgDataHome", "usr/bin", Beside::Installation, "/xdg",
                               "xdg/hourwick", "usr/lib/hourwick"},
                    PlacesCase{"InstalledWithoutXdgUsesHomeLocalShare", "usr/bin",
                               Beside::Installation, "", "home/ann/.local/share/hourwick",
                               "usr/lib/hourwick"},
                    PlacesCase{"RelativeXdgDataHomeIsIgnored", "usr/bin", Beside::Installation,
                               "rel/xdg", "home/ann/.local/share/hourwick", "usr/lib/hourwick"},
                    PlacesCase{"InstalledIntoAnyPrefix", "opt/my files/Облік/bin",
                               Beside::Installation, "/xdg", "xdg/hourwick",
                               "opt/my files/Облік/lib/hourwick"},
                    PlacesCase{"BuildTreeKeepsEverythingBesideItself", "build/app", Beside::Nothing,
                               "/xdg", "build/app", "build/app"},
                    PlacesCase{"FolderWithoutTheMarkIsNoInstallation", "usr/bin",
                               Beside::FolderWithoutMark, "/xdg", "usr/bin", "usr/bin"},
                    PlacesCase{"MarkMustBeAFile", "usr/bin", Beside::MarkThatIsAFolder, "/xdg",
                               "usr/bin", "usr/bin"}),
    [](const testing::TestParamInfo<PlacesCase> &info) { return std::string(info.param.name); });

} // namespace
