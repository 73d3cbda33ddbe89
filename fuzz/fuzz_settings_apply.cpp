// The settings' apply: any file applied to the design state gives a state in
// its ranges; a file found undamaged loses none of its Item lines to the
// list, and no line to the save but those the save writes anew; and what a
// save writes of any state applies again, undamaged, to the same state.
#include "FormStorage.h"
#include "SettingsFile.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view ItemsSection = "Form1\\ComboBoxTask_Items";

// The Item lines of the list section as the file spells them: "Item" in any
// case, then a decimal index with no leading zero; the later of two counts.
std::map<long long, std::string> itemLines(const IniDocument &document)
{
    std::map<long long, std::string> items;
    for (const auto &[key, value] : document.keyValues(ItemsSection)) {
        if (key.size() < 5 || key.size() > 16 || !sameTextIgnoringCase(key.substr(0, 4), "Item") ||
            (key[4] == '0' && key.size() > 5))
            continue;
        long long index = 0;
        bool digits = true;
        for (const char c : key.substr(4)) {
            digits = digits && c >= '0' && c <= '9';
            index = index * 10 + (c - '0');
        }
        if (digits)
            items[index] = std::string(value);
    }
    return items;
}

// The keys a save writes anew, replacing what the file held.
bool writtenBySave(std::string_view section, std::string_view line)
{
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    const std::string_view key = line.substr(0, equals);
    if (sameTextIgnoringCase(section, ItemsSection))
        return sameTextIgnoringCase(key, "Count");
    if (!sameTextIgnoringCase(section, "Form1"))
        return false;
    for (const std::string_view written :
         {"FormVersion", "ShowCmd", "CheckBInactive_Checked", "CheckBoxTictac_Checked",
          "ComboBoxTask_ItemIndex", "CheckBNotification_Checked", "SpinEditInactive_Value",
          "SpinEditNotification_Value", "LangEn_Checked", "LangRu_Checked", "LangUk_Checked"}) {
        if (sameTextIgnoringCase(key, written))
            return true;
    }
    return false;
}

// The same line but for the case of its key.
bool sameLine(std::string_view a, std::string_view b)
{
    const std::size_t equals = a.find('=');
    if (equals == std::string_view::npos || b.size() <= equals || b[equals] != '=')
        return a == b;
    return sameTextIgnoringCase(a.substr(0, equals), b.substr(0, equals)) &&
           a.substr(equals) == b.substr(equals);
}

// Whether a section of that name in the saved copy still holds the line.
bool kept(const IniDocument &saved, std::string_view section, std::string_view line)
{
    for (const IniDocument::Section &s : saved.sections()) {
        if (!sameTextIgnoringCase(s.name, section))
            continue;
        for (const std::string &savedLine : s.lines) {
            if (sameLine(line, savedLine))
                return true;
        }
    }
    return false;
}

void expectInRange(const StoredState &state)
{
    const int selected = state.tasks.selectedIndex();
    if (selected < TaskList::NoSelection || selected >= state.tasks.size())
        std::abort();
    for (const int seconds : {state.inactiveSeconds, state.notificationSeconds}) {
        if (seconds != StoredState::SpinSeconds.take(seconds))
            std::abort();
    }
}

bool sameState(const StoredState &a, const StoredState &b)
{
    return a.inactiveChecked == b.inactiveChecked && a.tictacChecked == b.tictacChecked &&
           a.notificationChecked == b.notificationChecked &&
           a.inactiveSeconds == b.inactiveSeconds &&
           a.notificationSeconds == b.notificationSeconds && a.language == b.language &&
           a.tasks.lines() == b.tasks.lines() && a.tasks.selectedIndex() == b.tasks.selectedIndex();
}

// Applies a document to the design state; whether the file was found damaged
// is told by whether it could still be marked so.
struct Applied
{
    StoredState state;
    FormStorage::Applied applied;
    bool damaged = false;

    explicit Applied(std::string bytes)
    {
        SettingsFile file("/nonexistent/hourwick-fuzz/hourwick.ini");
        file.read(std::move(bytes));
        FormStorage storage(file, CodePageConverter("UTF-8"));
        applied = storage.ApplySettings(state);
        damaged = !file.markDamaged();
        if (damaged != !applied.errors.empty())
            std::abort(); // every damage is told, and only damage
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char *>(data), size);
    const IniDocument document = IniDocument::parse(bytes);
    const Applied first(bytes);
    expectInRange(first.state);

    if (!first.damaged && first.applied.restore) {
        const std::vector<CodePageText> &lines = first.state.tasks.lines();
        for (const auto &[index, value] : itemLines(document)) {
            if (index >= static_cast<long long>(lines.size()) ||
                lines[static_cast<std::size_t>(index)].bytes() != value)
                std::abort();
        }
    }

    SettingsFile saved("/nonexistent/hourwick-fuzz/hourwick.ini");
    saved.read(bytes);
    FormStorage(saved, CodePageConverter("UTF-8")).StoreSettings(first.state);
    if (!first.damaged) {
        for (const IniDocument::Section &section : document.sections()) {
            for (const std::string &line : section.lines) {
                if (!writtenBySave(section.name, line) &&
                    !kept(saved.document(), section.name, line))
                    std::abort();
            }
        }
    }
    const Applied again(saved.document().serialize());
    if (again.damaged || !again.applied.restore || !sameState(again.state, first.state))
        std::abort();
    return 0;
}
