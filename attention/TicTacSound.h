#pragma once

#include <string>
#include <string_view>

class WavePlayer;

// The tic-tac of a running clock: it plays exactly while a run is on and the
// tic-tac box is ticked.
class TicTacSound
{
public:
    // The sound, beside the sound module; its name comes from the build.
    static constexpr std::string_view FileName = HOURWICK_SOUND_FILE;

    explicit TicTacSound(WavePlayer &player) : m_player(player) {}

    // Start of a run: the player gets the sound file and plays it if the box is ticked.
    void start(const std::string &soundFile, bool boxChecked);
    // The box was ticked or unticked: during a run the sound follows at once;
    // otherwise only the next Start is affected.
    void boxClicked(bool running, bool boxChecked);
    // Stop of a run: the sound ends, whether or not it was playing.
    void stop();

private:
    WavePlayer &m_player;
};
