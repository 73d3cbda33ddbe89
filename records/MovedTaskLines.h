#pragma once

#include "CodePageConverter.h"
#include "TaskList.h"

#include <string>
#include <vector>

// The task lines that a file moved from another system brings in that
// system's code page (CodePageConverter::foreignReading): each is read as it
// was written, and kept in the user's code page from then on where that can
// hold it, in the code page it came in where not, so that no letter is lost.
struct MovedTaskLines
{
    // The code page the lines were read in.
    std::string readAs;
    // The names, in UTF-8, of the lines now in the user's code page.
    std::vector<std::string> rewritten;
    // The names of the lines the user's code page cannot hold.
    std::vector<std::string> kept;

    // Takes in the moved lines of tasks, in their places; the selection stays.
    static MovedTaskLines takeIn(TaskList &tasks, const CodePageConverter &codePage);

    // What the user is told of the lines of the file named by fileText, or
    // nothing when no line is rewritten: the others read as before and are
    // written back as they came.
    std::string message(const std::string &fileText, const std::string &codePage) const;
};
