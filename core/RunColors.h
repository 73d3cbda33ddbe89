#pragma once

#include <cstdint>

// Colours of the display and the tic-tac box, as 0x00BBGGRR values.
inline constexpr std::uint32_t ColorRunning = 2522625; // 0x267E01
inline constexpr std::uint32_t ColorStopped = 8161909; // 0x7C8A75
