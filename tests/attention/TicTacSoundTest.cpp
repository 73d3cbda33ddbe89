/*
 * Checks that a looping sound plays only while a run is on and its box is ticked. Each case
 * toggles the box before, during and after a run, and a recording player counts the plays and
 * stops that TicTacSound sends.
 */
#include "TicTacSound.h"
#include "RecordingPlayer.h"

#include <gtest/gtest.h>

namespace {

struct Case
{
    const char *label;
    bool boxAtStart;
    std::string togglesDuringRun; // the box's state after each toggle: '1' ticked, '0' not
    std::string togglesAfterRun;
    bool playingBeforeStop;
    int plays;

    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.label; }
};

class Switch : public testing::TestWithParam<Case>
{
};

TEST_P(Switch, SoundFollowsRunAndBox)
{
    const Case &c = GetParam();
    RecordingPlayer player;
    TicTacSound sound(player);
    for (char toggle : std::string("01")) // toggling before a run plays nothing
        sound.boxClicked(false, toggle == '1');
    EXPECT_EQ(player.plays, 0);

    sound.start("/prog/timer.wav", c.boxAtStart);
    EXPECT_EQ(player.file, "/prog/timer.wav");
    EXPECT_TRUE(player.loop);
    for (char toggle : c.togglesDuringRun)
        sound.boxClicked(true, toggle == '1');
    EXPECT_EQ(player.playing, c.playingBeforeStop);
    // Unticking during the run may already have sent a stop, so only the increase is checked.
    const int stopsBefore = player.stops;
    sound.stop();
    EXPECT_EQ(player.stops, stopsBefore + 1); // the stop is sent in any case
    EXPECT_FALSE(player.playing);
    for (char toggle : c.togglesAfterRun)
        sound.boxClicked(false, toggle == '1');
    EXPECT_FALSE(player.playing);
    EXPECT_EQ(player.plays, c.plays);
}

// In the restart case the start plays once, '0' silences it and '1' plays again, which makes 2.
// Toggles after the run pass false for the running state and leave the count at 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, Switch,
    testing::Values(Case{"ticked at Start", true, "", "", true, 1},
                    Case{"unticked at Start", false, "", "", false, 0},
                    Case{"ticked during a silent run", false, "1", "", true, 1},
                    Case{"unticked during the run", true, "0", "", false, 1},
                    Case{"unticked and ticked again restarts", true, "01", "", true, 2},
                    Case{"toggled after the run", true, "", "0101", true, 1}));

} // namespace
