#pragma once

#include "TaskList.h"

#include <string>
#include <vector>

inline TaskList taskListOf(std::vector<std::string> lines, int selected)
{
    TaskList list;
    list.setLines(std::move(lines));
    list.select(selected);
    return list;
}
