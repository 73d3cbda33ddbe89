#include "CommandConsole.h"

#include <iostream>

// A terminal's or a pipe's streams are inherited as they are.
struct CommandConsole::Streams
{
};

CommandConsole::CommandConsole() = default;

CommandConsole::~CommandConsole() = default;

std::ostream &CommandConsole::output()
{
    return std::cout;
}

std::ostream &CommandConsole::errors()
{
    return std::cerr;
}
