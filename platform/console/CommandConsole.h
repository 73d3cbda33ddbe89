#pragma once

#include <memory>
#include <ostream>

// Where a command-line mode (--help, --status, --report...) writes its UTF-8
// texts: to where it was started from. On Linux the standard streams are
// there already. On Windows the program is a windowed one, which gets no
// console of its own: its output goes to the console of the program that
// started it, unless that one sent it to a file or a pipe. A console is
// written in wide characters, which it shows whatever its code page; a file
// or a pipe gets the UTF-8 bytes.
class CommandConsole
{
public:
    CommandConsole();
    ~CommandConsole();
    CommandConsole(const CommandConsole &) = delete;
    CommandConsole &operator=(const CommandConsole &) = delete;

    std::ostream &output();
    std::ostream &errors();

private:
    struct Streams;
    std::unique_ptr<Streams> m_streams;
};
