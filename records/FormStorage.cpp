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
// line, but no line after the highest item present however large Count is.
std::optional<std::vector<CodePageText>> readTaskLines(const IniDocument &document)
{
    const std::optional<std::string> countText = document.value(ItemsSection, "Count");
    if (!countText)
        return std::nullopt;
    const std::optional<std::int32_t> count = SettingsValues::readWholeNumber(*countText);
    if (!count)
        return std::nullopt;
    long long highest = -1;
    for (const std::string &key : document.keys(ItemsSection)) {
        if (const auto index = itemIndex(key))
            highest = std::max(highest, *index);
    }
    const long long size = std::min<long long>(*count, highest + 1);
    // The file is in the code page, so its values are the lines' own bytes.
    std::vector<CodePageText> lines;
    for (long long i = 0; i < size; ++i)
        lines.emplace_back(document.value(ItemsSection, "Item" + std::to_string(i)).value_or(""));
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
    const auto wholeNumber = [&](std::string_view key) -> std::optional<std::int32_t> {
        const std::string text = document.value(Section, key).value_or("0");
        const auto number = SettingsValues::readWholeNumber(text);
        if (!number)
            controls.reportError("\"" + text + "\" is not a valid whole number for " +
                                 std::string(key) + " in \"" + m_file.path().string() + "\"");
        return number;
    };

    const std::optional<std::int32_t> version = wholeNumber("FormVersion");
    if (!version || *version < 0)
        return;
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
    document.setValue(ItemsSection, "Count", std::to_string(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        document.setValue(ItemsSection, "Item" + std::to_string(i), lines[i].bytes());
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
