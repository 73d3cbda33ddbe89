#pragma once

#include "CodePageText.h"

#include <string>
#include <vector>

// The controls as the settings storage sees them: the stored properties, the
// window's state, and the restore event.
class StoredControls
{
public:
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
    enum class Language
    {
        En,
        Ru,
        Uk
    };
    enum class WindowState
    {
        Normal,
        Minimised,
        Maximised
    };

    virtual ~StoredControls() = default;

    virtual bool isChecked(CheckBox box) const = 0;
    // Changing a box raises its click event, as a click by the user would.
    virtual void setChecked(CheckBox box, bool checked) = 0;
    // The task lines, kept in the settings file as they are. Setting them
    // leaves no line selected.
    virtual std::vector<CodePageText> taskLines() const = 0;
    virtual void setTaskLines(std::vector<CodePageText> lines) = 0;
    virtual int taskIndex() const = 0;
    // An index outside the list selects nothing.
    virtual void setTaskIndex(int index) = 0;
    virtual int spinValue(Spin spin) const = 0;
    // The spin edit rounds and crops what it is given.
    virtual void setSpinValue(Spin spin, double value) = 0;
    virtual bool isLanguageChecked(Language language) const = 0;
    // The language items are one radio group: checking one clears the others.
    virtual void setLanguageChecked(Language language, bool checked) = 0;

    // Minimised means the application is minimised (also into the tray).
    virtual WindowState storedWindowState() const = 0;
    virtual void applyWindowState(WindowState state) = 0;
    // Minimises the application once the event loop gets to it.
    virtual void postMinimise() = 0;

    // The restore event, raised after the stored values were applied.
    virtual void restorePlacement() = 0;
    virtual void reportError(const std::string &text) = 0;
};
