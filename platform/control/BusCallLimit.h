#pragma once

// Bounds the calls that the session bus answers itself and that would wait
// 25 s each, on the one thread that draws the window, for a bus that stops
// answering: the program's (a command's caller, the notification daemon
// looked for, the name taken and given back at the end) and the toolkit's
// (its tray icon's name). Calls to other programs on the bus keep their own
// limits.
void limitSessionBusCalls();
