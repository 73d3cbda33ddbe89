#pragma once

// Bounds every call on the session bus that waits for its answer and gives
// no limit of its own: the program's (a command's caller, the notification
// daemon looked for, the name taken and given back at the end) and the
// toolkit's (its tray icon's name). The toolkit would wait 25 s on each, on
// the one thread that draws the window, for a bus that stops answering.
void limitSessionBusCalls();
