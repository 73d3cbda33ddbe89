#pragma once

// Makes a write beyond the process's file size limit fail with an error,
// which the program reports, instead of ending the program on the spot.
// Where the system has no such limit (Windows), there is nothing to do.
void keepRunningAtFileSizeLimit();
