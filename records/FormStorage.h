#pragma once

#include "CodePageConverter.h"
#include "CodePageText.h"
#include "StoredState.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class IniDocument;
class SettingsFile;

// Binds the settings file's memory copy to the stored state: applies the
// stored values to the state and stores the state into the copy, under the
// section "Form1", with the task list in "Form1\ComboBoxTask_Items".
class FormStorage
{
public:
    // What the window does with the stored ShowCmd.
    enum class WindowCommand
    {
        Normal,
        // Normal now, then minimised once the event loop gets to it.
        NormalThenMinimise,
        Maximised
    };
    // What an apply leaves for the session to carry out.
    struct Applied
    {
        // False when nothing was applied; the restore event is then not raised.
        bool restore = false;
        std::optional<WindowCommand> window;
        // For the user, once the showing is done.
        std::vector<std::string> errors;
    };

    // Task lines that came in another code page than codePage are taken in
    // (MovedTaskLines) and the user is told once.
    FormStorage(SettingsFile &file, CodePageConverter codePage)
        : m_file(file), m_codePage(std::move(codePage))
    {
    }

    // While active, every showing of the window applies the stored values, and
    // closing or destroying it stores them.
    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }

    // Applies the window state and the ten stored properties in their order. A
    // FormVersion below 0 applies nothing; a FormVersion or ShowCmd that is no
    // whole number is reported and applies nothing either.
    Applied ApplySettings(StoredState &state);

    // Stores FormVersion, ShowCmd and the ten properties into the memory copy;
    // nothing while the file is read-only.
    void StoreSettings(const StoredState &state);

    // Whether StoreSettings ran since the last ApplySettings (the destroy rule).
    bool storedSinceApply() const { return m_storedSinceApply; }

private:
    SettingsFile &m_file;
    CodePageConverter m_codePage;
    bool m_movedLinesTold = false;
    bool m_active = true;
    bool m_storedSinceApply = false;
};

// The stored list as an apply reads it.
struct StoredTaskLines
{
    // Count lines, Item0 onwards, a missing item giving an empty line; never
    // more lines than the section holds. Nothing when there is no Count that
    // reads: the list then keeps its lines.
    std::optional<std::vector<CodePageText>> lines;
    // Whether the section holds Item lines that are not among them (past the
    // Count, or with no Count at all): tasks the next save would drop.
    bool itemsLeftOut = false;
    // The first other line of the section that nothing was read from: a key
    // other than Count and the items, an item key not as the program writes
    // it ("Item01", "Item-0"), a line without "=", or a line whose key occurs
    // again later. The next save, which writes the section whole, drops it.
    std::optional<std::string> strayLine;
    // The name of the first section that the next save erases with the list's
    // own, holds lines and is not read: an earlier one of the list's name, or
    // one whose name begins with it.
    std::optional<std::string> straySection;
};
StoredTaskLines readTaskLines(const IniDocument &document);
// Writes the list whole, as a section of its own after the others.
void writeTaskLines(IniDocument &document, const std::vector<CodePageText> &lines);
