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
    // The balloon after a start that kept a run cut short by a crash; %1 is
    // the run's time, %2 its task.
    std::string MsgRecoveredTitle = "Hourwick";
    std::string MsgRecoveredText =
        "Hourwick ended unexpectedly. The run of %1 on \"%2\" has been added to the task.";
    std::string MsgRecoveredLoggedText = "Hourwick ended unexpectedly. The run of %1 on \"%2\" "
                                         "is in the log; the task is no longer in the list.";
    // The refusal of a task name that the code page of the settings cannot
    // hold; %1 is the characters it cannot hold, %2 the code page.
    std::string MsgNotKeptText = "The task was not added: the settings' code page %2 cannot keep "
                                 "these characters of its name: %1";

    bool operator==(const MessageTable &) const = default;
};
