#pragma once

// From now on the program ends within the limit however its ending fares
// (a hung file system, a stuck desktop), saying so on the standard error
// and leaving with exit code 1. On POSIX a second request to end (SIGTERM,
// SIGINT, SIGHUP) ends it at once.
void limitEnding(int seconds);
