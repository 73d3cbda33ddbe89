#pragma once

#include "Language.h"
#include "SpinRange.h"
#include "TaskList.h"

#include <optional>

// What the settings file keeps of a session: the three check boxes, the two
// spin values, the checked language, the task list with its selection, and
// the window's state. A new state holds the design values.
struct StoredState
{
    enum class CheckBox
    {
        Inactive,
        Tictac,
        Notification
    };
    enum class Spin
    {
        Inactive,
        Notification
    };
    // Minimised means the program is minimised, into the notification area as well.
    enum class WindowState
    {
        Normal,
        Minimised,
        Maximised
    };

    // The seconds both spin edits hold.
    static constexpr SpinRange SpinSeconds{10, 1000};

    bool inactiveChecked = false;
    bool tictacChecked = true;
    bool notificationChecked = false;
    int inactiveSeconds = 120;
    int notificationSeconds = 180;
    // One radio group, in which no item may be checked as well.
    std::optional<Language> language = Language::En;
    TaskList tasks = TaskList::designDefault();
    WindowState windowState = WindowState::Normal;

    bool &checked(CheckBox box)
    {
        return box == CheckBox::Inactive ? inactiveChecked
               : box == CheckBox::Tictac ? tictacChecked
                                         : notificationChecked;
    }
    bool checked(CheckBox box) const { return const_cast<StoredState &>(*this).checked(box); }
    int &seconds(Spin spin)
    {
        return spin == Spin::Inactive ? inactiveSeconds : notificationSeconds;
    }
    int seconds(Spin spin) const { return const_cast<StoredState &>(*this).seconds(spin); }
};
