#pragma once

// Starts loading the desktop's font configuration on a worker thread, so that
// it is ready when the window lays out its first text. Reading that
// configuration is the largest single cost of showing the window.
void startFontWarmup();
