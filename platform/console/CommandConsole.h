#pragma once

// Lets a command-line mode (--help, --status, --report...) write where it was
// started from. On Windows the program is a windowed one, which gets no
// console of its own: its output goes to the console of the program that
// started it, unless that one sent it to a file or a pipe. On Linux the
// standard streams are there already.
void attachCommandConsole();
