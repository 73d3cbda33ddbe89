/*
 * Stands in for a window's controls with plain members that a test sets beforehand and reads
 * afterwards. The setters adjust what they are given, so a value read back may differ from the one
 * written. Clicks, minimising and restoring share one event list, which keeps their order, while
 * errors are kept apart. Task lines must be set before the task index, because replacing the lines
 * drops the selection.
 */
#pragma once

#include "StoredControls.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

// The window's stored properties at their design values, recording what the
// storage does to them.
class FakeControls : public StoredControls
{
public:
    std::map<CheckBox, bool> boxes{
        {CheckBox::Inactive, false}, {CheckBox::Tictac, true}, {CheckBox::Notification, false}};
    std::vector<std::string> lines{"My work"};
    int index = 0;
    std::map<Spin, int> spins{{Spin::Inactive, 120}, {Spin::Notification, 180}};
    std::map<Language, bool> languages{
        {Language::En, true}, {Language::Ru, false}, {Language::Uk, false}};
    WindowState state = WindowState::Normal;
    std::vector<std::string> events;
    std::vector<std::string> errors;

    bool isChecked(CheckBox box) const override { return boxes.at(box); }
    void setChecked(CheckBox box, bool checked) override
    {
        // A click is recorded only when the value changes, so storing the same value again leaves
        // no event.
        if (boxes[box] != checked)
            events.push_back("click");
        boxes[box] = checked;
    }
    std::vector<CodePageText> taskLines() const override
    {
        return std::vector<CodePageText>(lines.begin(), lines.end());
    }
    void setTaskLines(std::vector<CodePageText> l) override
    {
        lines.clear();
        for (const CodePageText &line : l)
            lines.push_back(line.bytes());
        // The old index could point past the new lines, so nothing stays selected until
        // setTaskIndex is called.
        index = -1;
    }
    int taskIndex() const override { return index; }
    void setTaskIndex(int i) override { index = (i >= 0 && i < int(lines.size())) ? i : -1; }
    int spinValue(Spin spin) const override { return spins.at(spin); }
    void setSpinValue(Spin spin, double value) override
    {
        // NaN is caught first because clamp would pass it through and lround has no defined result
        // for it. Clamping comes before rounding, so the result fits an int: 5 gives 10, 12.5
        // gives 13, 2000 gives 1000.
        spins[spin] = std::isnan(value) ? 10 : int(std::lround(std::clamp(value, 10.0, 1000.0)));
    }
    bool isLanguageChecked(Language language) const override { return languages.at(language); }
    void setLanguageChecked(Language language, bool checked) override
    {
        // Checking one language clears the others, as in a radio group; unchecking touches only
        // its own entry, so none may be left checked.
        if (checked) {
            for (auto &[l, c] : languages)
                c = false;
        }
        languages[language] = checked;
    }
    WindowState storedWindowState() const override { return state; }
    void applyWindowState(WindowState s) override { state = s; }
    void postMinimise() override { events.push_back("minimise"); }
    void restorePlacement() override { events.push_back("restore"); }
    void reportError(const std::string &text) override { errors.push_back(text); }
};
