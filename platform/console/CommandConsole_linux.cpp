#include "CommandConsole.h"

void attachCommandConsole()
{
    // A terminal's or a pipe's streams are inherited as they are.
}
