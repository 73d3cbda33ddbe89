#pragma once

#include <optional>
#include <string>
#include <string_view>

// The texts shown at run time, in the current language (UTF-8). Everything
// that shows a message reads it at that moment. A new table is English.
struct MessageTable
{
    // The table of a language code, compared exactly: "en", "uk" or "ru".
    static std::optional<MessageTable> forCode(std::string_view code);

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
