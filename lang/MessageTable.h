#pragma once

#include <string>

// The texts shown at run time, in the current language (UTF-8). Everything
// that shows a message reads it at that moment.
struct MessageTable
{
    std::string MsgTimePrefix = "Time: ";
    std::string MsgInactiveTitle = "Hourwick";
    std::string MsgInactiveText = "Stoped - inactive";
    std::string MsgNewTaskCaption = "New task";
    std::string MsgNewTaskPrompt = "Task";
    std::string MsgDeleteText = "Delete this task?";
    std::string MsgDeleteCaption = "Delete this task?";
    std::string MsgResetText = "Reset this task?";
    std::string MsgResetCaption = "Reset this task?";
    std::string MsgStoppedTitle = "Hourwick";
    std::string MsgStoppedText = "Time is stoped";

    bool operator==(const MessageTable &) const = default;
};
