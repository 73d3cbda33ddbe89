#include "FormStorage.h"

#include "MovedTaskLines.h"
#include "SettingsFile.h"
#include "SettingsValues.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>

namespace {

constexpr std::string_view Section = "Form1";
constexpr std::string_view ItemsSection = "Form1\\ComboBoxTask_Items";

using Box = StoredState::CheckBox;
using Spin = StoredState::Spin;

// The keys of the ten stored properties, in the order they are written and applied.
constexpr std::string_view InactiveKey = "CheckBInactive_Checked";
constexpr std::string_view TictacKey = "CheckBoxTictac_Checked";
constexpr std::string_view IndexKey = "ComboBoxTask_ItemIndex";
constexpr std::string_view NotificationKey = "CheckBNotification_Checked";
constexpr std::string_view InactiveSecondsKey = "SpinEditInactive_Value";
constexpr std::string_view NotificationSecondsKey = "SpinEditNotification_Value";
// The language items as the file orders them.
constexpr std::pair<Language, std::string_view> LanguageKeys[] = {{Language::En, "LangEn_Checked"},
                                                                  {Language::Ru, "LangRu_Checked"},
                                                                  {Language::Uk, "LangUk_Checked"}};

// The index of an "Item" key of the list section ("Item0", "Item12"), written
// as the program writes it: decimal digits with no sign and no leading zeros.
std::optional<long long> itemIndex(std::string_view key)
{
    if (key.size() < 5 || !sameTextIgnoringCase(key.substr(0, 4), "Item"))
        return std::nullopt;
    const std::string_view digits = key.substr(4);
    if ((digits.size() > 1 && digits.front() == '0') ||
        !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    long long index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return index;
}

void applyBoolean(const IniDocument &document, std::string_view key, bool &target)
{
    if (const auto text = document.value(Section, key)) {
        if (const auto value = SettingsValues::readBoolean(*text))
            target = *value;
    }
}

void applySpin(const IniDocument &document, std::string_view key, int &target)
{
    if (const auto text = document.value(Section, key)) {
        if (const auto value = SettingsValues::readSpinValue(*text))
            target = StoredState::SpinSeconds.take(*value);
    }
}

// What the next save, which writes the list section whole, would drop of
// the stored list; empty when nothing. The list is read as it stands, but the
// file is kept for what it leaves out.
std::string taskListDamage(const IniDocument &document, const StoredTaskLines &stored,
                           const std::string &inFile)
{
    const std::optional<std::string> count = document.value(ItemsSection, "Count");
    const std::optional<std::int32_t> number =
        count ? SettingsValues::readWholeNumber(*count) : std::nullopt;
    if (count && (!number || *number < 0))
        return "\"" + *count + "\" is not a valid Count of the task list" + inFile;
    if (stored.itemsLeftOut && !count)
        return "The task list" + inFile + " has Item lines but no Count, so none was read";
    if (stored.itemsLeftOut)
        return "Count " + *count + " of the task list" + inFile +
               " leaves out some of its Item lines";
    if (stored.strayLine)
        return "The line \"" + *stored.strayLine + "\" of the task list" + inFile +
               " is not read, so the next save would drop it";
    if (stored.straySection)
        return "The section [" + *stored.straySection + "]" + inFile +
               " is not read as the task list, so the next save would drop it";
    return {};
}

} // namespace

StoredTaskLines readTaskLines(const IniDocument &document)
{
    StoredTaskLines stored;
    const std::optional<std::string> countText = document.value(ItemsSection, "Count");
    const std::optional<std::int32_t> count =
        countText ? SettingsValues::readWholeNumber(*countText) : std::nullopt;
    const std::span<const std::string> sectionLines = document.lines(ItemsSection);
    // A stray Count or item key cannot make a small file build a huge list;
    // one pass over the section, however long the list.
    const std::size_t size =
        count ? std::min<std::size_t>(static_cast<std::size_t>(std::max(*count, 0)),
                                      sectionLines.size())
              : 0;
    // The file is in the code page, so its values are the lines' own bytes.
    std::vector<CodePageText> lines(size);
    // The line each item, and the Count, was last read from: where a key
    // occurs twice, the later one counts and the earlier is read from nowhere.
    constexpr std::size_t None = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> itemLines(size, None);
    std::size_t countLine = None;
    std::size_t stray = None;
    const auto readFrom = [&](std::size_t &slot, std::size_t line) {
        if (slot != None)
            stray = std::min(stray, slot);
        slot = line;
    };
    for (std::size_t i = 0; i < sectionLines.size(); ++i) {
        const std::string_view line = sectionLines[i];
        const std::size_t equals = line.find('=');
        const std::string_view key = line.substr(0, equals);
        const auto index = itemIndex(key);
        if (equals == std::string_view::npos) {
            stray = std::min(stray, i);
        } else if (sameTextIgnoringCase(key, "Count")) {
            readFrom(countLine, i);
        } else if (!index) {
            stray = std::min(stray, i);
        } else if (*index < static_cast<long long>(size)) {
            readFrom(itemLines[static_cast<std::size_t>(*index)], i);
            lines[static_cast<std::size_t>(*index)] =
                CodePageText(std::string(line.substr(equals + 1)));
        } else {
            stored.itemsLeftOut = true;
        }
    }
    if (stray != None)
        stored.strayLine = sectionLines[stray];
    if (count)
        stored.lines = std::move(lines);

    // The save erases every section of the list's tree; only the last of the
    // list's own name was read.
    const std::vector<IniDocument::Section> &sections = document.sections();
    const auto read = std::find_if(sections.rbegin(), sections.rend(), [](const auto &section) {
        return sameTextIgnoringCase(section.name, ItemsSection);
    });
    for (auto it = sections.begin(); it != sections.end(); ++it) {
        if (IniDocument::inSectionTree(it->name, ItemsSection) && !it->lines.empty() &&
            (read == sections.rend() || &*it != &*read)) {
            stored.straySection = it->name;
            break;
        }
    }
    return stored;
}

void writeTaskLines(IniDocument &document, const std::vector<CodePageText> &lines)
{
    document.eraseSectionTree(ItemsSection);
    std::vector<std::string> itemLines;
    itemLines.reserve(lines.size() + 1);
    itemLines.push_back("Count=" + std::to_string(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i)
        itemLines.push_back("Item" + std::to_string(i) + "=" + lines[i].bytes());
    document.appendSection(std::string(ItemsSection), std::move(itemLines));
}

FormStorage::Applied FormStorage::ApplySettings(StoredState &state)
{
    m_storedSinceApply = false;
    Applied applied;
    const IniDocument &document = m_file.document();
    // A file that cannot be applied whole is kept before it is replaced; the
    // user learns where, once.
    const auto keptAt = [&] {
        return "; the file is kept as it is in \"" + FileStore::pathText(m_file.backupPath()) +
               "\" before it is next saved";
    };
    const auto keptNote = [&]() -> std::string { return m_file.markDamaged() ? keptAt() : ""; };
    const std::string inFile = " in \"" + FileStore::pathText(m_file.path()) + "\"";
    const auto wholeNumber = [&](std::string_view key) -> std::optional<std::int32_t> {
        const std::string text = document.value(Section, key).value_or("0");
        const auto number = SettingsValues::readWholeNumber(text);
        if (!number)
            applied.errors.push_back("\"" + text + "\" is not a valid whole number for " +
                                     std::string(key) + inFile + keptNote());
        return number;
    };

    if (const std::optional<std::string> &line = m_file.unendedLine()) {
        // The line is read as it stands; the file is kept in case it was cut.
        if (const std::string note = keptNote(); !note.empty())
            applied.errors.push_back("The last line of \"" + FileStore::pathText(m_file.path()) +
                                     "\", \"" + *line +
                                     "\", has no line end, so it may have been cut short" + note);
    }
    const std::optional<std::int32_t> version = wholeNumber("FormVersion");
    if (!version)
        return applied;
    if (*version < 0) {
        // Nothing of such a file is applied; only the keeping of it is told.
        if (const std::string note = keptNote(); !note.empty())
            applied.errors.push_back("FormVersion " + std::to_string(*version) + inFile +
                                     " is below 0, so nothing of the file was applied" + note);
        return applied;
    }
    const std::optional<std::int32_t> showCmd = wholeNumber("ShowCmd");
    if (!showCmd)
        return applied;
    switch (*showCmd) {
    case 2:
    case 6:
    case 7:
        applied.window = WindowCommand::NormalThenMinimise;
        break;
    case 3:
        applied.window = WindowCommand::Maximised;
        break;
    default:
        applied.window = WindowCommand::Normal;
        break;
    }

    applyBoolean(document, InactiveKey, state.checked(Box::Inactive));
    applyBoolean(document, TictacKey, state.checked(Box::Tictac));
    StoredTaskLines stored = readTaskLines(document);
    const std::string listDamage = taskListDamage(document, stored, inFile);
    if (stored.lines)
        state.tasks.setLines(std::move(*stored.lines));
    if (!listDamage.empty()) {
        if (const std::string note = keptNote(); !note.empty())
            applied.errors.push_back(listDamage + note);
    }
    // Told once, with the keeping of the file as it was.
    const MovedTaskLines moved = MovedTaskLines::takeIn(state.tasks, m_codePage);
    if (!moved.rewritten.empty() && !m_movedLinesTold) {
        m_movedLinesTold = true;
        m_file.markDamaged();
        applied.errors.push_back(
            moved.message("\"" + FileStore::pathText(m_file.path()) + "\"", m_codePage.name()) +
            (m_file.isReadOnly() ? std::string() : keptAt()));
    }
    if (const auto text = document.value(Section, IndexKey)) {
        if (const auto index = SettingsValues::readWholeNumber(*text))
            state.tasks.select(*index);
    }
    applyBoolean(document, NotificationKey, state.checked(Box::Notification));
    applySpin(document, InactiveSecondsKey, state.seconds(Spin::Inactive));
    applySpin(document, NotificationSecondsKey, state.seconds(Spin::Notification));
    for (const auto &[language, key] : LanguageKeys) {
        bool checked = state.language == language;
        applyBoolean(document, key, checked);
        // Checking one item of the group clears the others.
        if (checked)
            state.language = language;
        else if (state.language == language)
            state.language.reset();
    }
    m_file.settle();
    applied.restore = true;
    return applied;
}

void FormStorage::StoreSettings(const StoredState &state)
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
    switch (state.windowState) {
    case StoredState::WindowState::Minimised:
        put("ShowCmd", "2");
        break;
    case StoredState::WindowState::Maximised:
        put("ShowCmd", "3");
        break;
    case StoredState::WindowState::Normal:
        put("ShowCmd", "1");
        break;
    }
    putBoolean(InactiveKey, state.checked(Box::Inactive));
    putBoolean(TictacKey, state.checked(Box::Tictac));
    writeTaskLines(document, state.tasks.lines());
    put(IndexKey, std::to_string(state.tasks.selectedIndex()));
    putBoolean(NotificationKey, state.checked(Box::Notification));
    put(InactiveSecondsKey, SettingsValues::writeSpinValue(state.seconds(Spin::Inactive)));
    put(NotificationSecondsKey, SettingsValues::writeSpinValue(state.seconds(Spin::Notification)));
    for (const auto &[language, key] : LanguageKeys)
        putBoolean(key, state.language == language);
    m_storedSinceApply = true;
}
