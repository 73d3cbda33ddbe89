#include "FormStorage.h"

#include "SettingsFile.h"
#include "SettingsValues.h"
#include "StoredControls.h"

#include <algorithm>
#include <charconv>
#include <functional>

namespace {

constexpr std::string_view Section = "Form1";
constexpr std::string_view ItemsSection = "Form1\\ComboBoxTask_Items";

using Box = StoredControls::CheckBox;
using Spin = StoredControls::Spin;

using Language = StoredControls::Language;

// The index of an "Item" key of the list section ("Item0", "Item12"), written
// as the program writes it: decimal with no leading zeros.
std::optional<long long> itemIndex(std::string_view key)
{
    if (key.size() < 5 || !sameTextIgnoringCase(key.substr(0, 4), "Item"))
        return std::nullopt;
    const std::string_view digits = key.substr(4);
    if (digits.size() > 1 && digits.front() == '0')
        return std::nullopt;
    long long index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size() || index < 0)
        return std::nullopt;
    return index;
}

// The stored list: Count lines, Item0 onwards, a missing item giving an empty
// line. Never more lines than the section holds, so that a stray Count or
// item key cannot make a small file build a huge list. One pass over the
// section, however long the list.
std::optional<std::vector<CodePageText>> readTaskLines(const IniDocument &document)
{
    const std::optional<std::string> countText = document.value(ItemsSection, "Count");
    if (!countText)
        return std::nullopt;
    const std::optional<std::int32_t> count = SettingsValues::readWholeNumber(*countText);
    if (!count)
        return std::nullopt;
    const std::size_t size = std::min<std::size_t>(static_cast<std::size_t>(std::max(*count, 0)),
                                                   document.lineCount(ItemsSection));
    // The file is in the code page, so its values are the lines' own bytes.
    std::vector<CodePageText> lines(size);
    // Where a key occurs twice, the later one counts.
    for (const auto &[key, value] : document.keyValues(ItemsSection)) {
        if (const auto index = itemIndex(key); index && *index < static_cast<long long>(size))
            lines[static_cast<std::size_t>(*index)] = CodePageText(std::string(value));
    }
    return lines;
}

void applyBoolean(const IniDocument &document, std::string_view key,
                  const std::function<void(bool)> &apply)
{
    if (const auto text = document.value(Section, key)) {
        if (const auto value = SettingsValues::readBoolean(*text))
            apply(*value);
    }
}

} // namespace

void FormStorage::applySettings(StoredControls &controls)
{
    m_storedSinceApply = false;
    const IniDocument &document = m_file.document();
    // A file that cannot be applied whole is kept before it is replaced; the
    // user learns where, once.
    const auto keptNote = [&]() -> std::string {
        if (!m_file.markDamaged())
            return {};
        return "; the file is kept as it is in \"" + m_file.backupPath().string() +
               "\" before it is next saved";
    };
    const std::string inFile = " in \"" + m_file.path().string() + "\"";
    const auto wholeNumber = [&](std::string_view key) -> std::optional<std::int32_t> {
        const std::string text = document.value(Section, key).value_or("0");
        const auto number = SettingsValues::readWholeNumber(text);
        if (!number)
            controls.reportError("\"" + text + "\" is not a valid whole number for " +
                                 std::string(key) + inFile + keptNote());
        return number;
    };

    const std::optional<std::int32_t> version = wholeNumber("FormVersion");
    if (!version)
        return;
    if (*version < 0) {
        // Nothing of such a file is applied; only the keeping of it is told.
        if (const std::string note = keptNote(); !note.empty())
            controls.reportError("FormVersion " + std::to_string(*version) + inFile +
                                 " is below 0, so nothing of the file was applied" + note);
        return;
    }
    const std::optional<std::int32_t> showCmd = wholeNumber("ShowCmd");
    if (!showCmd)
        return;
    switch (*showCmd) {
    case 2:
    case 6:
    case 7:
        controls.applyWindowState(StoredControls::WindowState::Normal);
        controls.postMinimise();
        break;
    case 3:
        controls.applyWindowState(StoredControls::WindowState::Maximised);
        break;
    default:
        controls.applyWindowState(StoredControls::WindowState::Normal);
        break;
    }

    const auto box = [&](Box b) { return [&controls, b](bool v) { controls.setChecked(b, v); }; };
    const auto language = [&](Language l) {
        return [&controls, l](bool v) { controls.setLanguageChecked(l, v); };
    };
    const auto spin = [&](std::string_view key, Spin s) {
        if (const auto text = document.value(Section, key)) {
            if (const auto value = SettingsValues::readSpinValue(*text))
                controls.setSpinValue(s, *value);
        }
    };

    applyBoolean(document, "CheckBInactive_Checked", box(Box::Inactive));
    applyBoolean(document, "CheckBoxTictac_Checked", box(Box::Tictac));
    if (document.hasSection(ItemsSection)) {
        if (auto lines = readTaskLines(document))
            controls.setTaskLines(std::move(*lines));
        const std::optional<std::string> count = document.value(ItemsSection, "Count");
        const std::optional<std::int32_t> number =
            count ? SettingsValues::readWholeNumber(*count) : std::nullopt;
        if (count && (!number || *number < 0)) {
            if (const std::string note = keptNote(); !note.empty())
                controls.reportError("\"" + *count + "\" is not a valid Count of the task list" +
                                     inFile + note);
        }
    }
    if (const auto text = document.value(Section, "ComboBoxTask_ItemIndex")) {
        if (const auto index = SettingsValues::readWholeNumber(*text))
            controls.setTaskIndex(*index);
    }
    applyBoolean(document, "CheckBNotification_Checked", box(Box::Notification));
    spin("SpinEditInactive_Value", Spin::Inactive);
    spin("SpinEditNotification_Value", Spin::Notification);
    applyBoolean(document, "LangEn_Checked", language(Language::En));
    applyBoolean(document, "LangRu_Checked", language(Language::Ru));
    applyBoolean(document, "LangUk_Checked", language(Language::Uk));
    m_file.settle();
    controls.restorePlacement();
}

void FormStorage::storeSettings(const StoredControls &controls)
{
    if (m_file.isReadOnly())
        return;
    IniDocument &document = m_file.document();
    const auto put = [&](std::string_view key, const std::string &value) {
        document.setValue(Section, key, value);
    };
    const auto putBoolean = [&](std::string_view key, bool value) {
        put(key, SettingsValues::writeBoolean(value));
    };

    put("FormVersion", "0");
    switch (controls.storedWindowState()) {
    case StoredControls::WindowState::Minimised:
        put("ShowCmd", "2");
        break;
    case StoredControls::WindowState::Maximised:
        put("ShowCmd", "3");
        break;
    case StoredControls::WindowState::Normal:
        put("ShowCmd", "1");
        break;
    }
    putBoolean("CheckBInactive_Checked", controls.isChecked(Box::Inactive));
    putBoolean("CheckBoxTictac_Checked", controls.isChecked(Box::Tictac));
    // The list is written whole, as a section of its own after the others.
    const std::vector<CodePageText> lines = controls.taskLines();
    document.eraseSectionTree(ItemsSection);
    std::vector<std::string> itemLines;
    itemLines.reserve(lines.size() + 1);
    itemLines.push_back("Count=" + std::to_string(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        itemLines.push_back("Item" + std::to_string(i) + "=" + lines[i].bytes());
    document.appendSection(std::string(ItemsSection), std::move(itemLines));
    put("ComboBoxTask_ItemIndex", std::to_string(controls.taskIndex()));
    putBoolean("CheckBNotification_Checked", controls.isChecked(Box::Notification));
    put("SpinEditInactive_Value",
        SettingsValues::writeSpinValue(controls.spinValue(Spin::Inactive)));
    put("SpinEditNotification_Value",
        SettingsValues::writeSpinValue(controls.spinValue(Spin::Notification)));
    putBoolean("LangEn_Checked", controls.isLanguageChecked(Language::En));
    putBoolean("LangRu_Checked", controls.isLanguageChecked(Language::Ru));
    putBoolean("LangUk_Checked", controls.isLanguageChecked(Language::Uk));
    m_storedSinceApply = true;
}
