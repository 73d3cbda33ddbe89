#include "Autostart.h"

#include "AutostartEntry_linux.h"
#include "FileStore.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace Autostart {

namespace {

std::filesystem::path environmentPath(const char *name)
{
    const char *value = std::getenv(name);
    return value && *value ? std::filesystem::path(value) : std::filesystem::path();
}

// $XDG_CONFIG_HOME/autostart, ~/.config/autostart where it is unset or not absolute.
std::filesystem::path userFolder()
{
    std::filesystem::path config = environmentPath("XDG_CONFIG_HOME");
    if (!config.is_absolute())
        config = environmentPath("HOME") / ".config";
    return config / "autostart";
}

// The absolute folders of a list such as $PATH, in its order.
std::vector<std::filesystem::path> absoluteFolders(std::string_view list)
{
    std::vector<std::filesystem::path> folders;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::filesystem::path folder(list.substr(0, colon));
        if (folder.is_absolute())
            folders.push_back(folder);
        list.remove_prefix(colon == std::string_view::npos ? list.size() : colon + 1);
    }
    return folders;
}

// The folders of $XDG_CONFIG_DIRS (/etc/xdg where it is unset), each with autostart/.
std::vector<std::filesystem::path> systemFolders()
{
    const char *value = std::getenv("XDG_CONFIG_DIRS");
    std::vector<std::filesystem::path> folders =
        absoluteFolders(value && *value ? value : "/etc/xdg");
    for (std::filesystem::path &folder : folders)
        folder /= "autostart";
    return folders;
}

std::filesystem::path entryName(const Program &program)
{
    return program.appId + ".desktop";
}

Error writeEntry(const Program &program, bool hidden)
{
    const std::optional<std::string> entry =
        AutostartEntry::text(program.name, program.appId, program.file.string(), hidden);
    if (!entry)
        return "The program's path " + program.file.string() +
               " cannot be written in an autostart entry";
    const std::filesystem::path file = userFolder() / entryName(program);
    FileStore::createPrivateDirectories(file.parent_path());
    return FileStore::replaceFile(file, *entry);
}

bool systemEntryExists(const Program &program)
{
    for (const std::filesystem::path &folder : systemFolders()) {
        if (FileStore::exists(folder / entryName(program)))
            return true;
    }
    return false;
}

bool isExecutableFile(const std::filesystem::path &file)
{
    std::error_code error;
    return std::filesystem::is_regular_file(file, error) && access(file.c_str(), X_OK) == 0;
}

// Whether the program file is there to be started: a name without a folder
// is looked for in $PATH, as launchers look for it.
bool canStart(const std::string &file)
{
    if (file.find('/') != std::string::npos)
        return isExecutableFile(file);
    const char *path = std::getenv("PATH");
    for (const std::filesystem::path &folder : absoluteFolders(path ? path : "")) {
        if (isExecutableFile(folder / file))
            return true;
    }
    return false;
}

} // namespace

Error turnOn(const Program &program)
{
    return writeEntry(program, false);
}

Error turnOff(const Program &program)
{
    if (systemEntryExists(program))
        return writeEntry(program, true);
    return FileStore::removeFile(userFolder() / entryName(program));
}

Status status(const Program &program)
{
    // The entry in the most important folder decides: the user's, then the
    // system's in their order.
    std::vector<std::filesystem::path> folders{userFolder()};
    for (const std::filesystem::path &folder : systemFolders())
        folders.push_back(folder);
    for (const std::filesystem::path &folder : folders) {
        const std::filesystem::path entry = folder / entryName(program);
        const FileStore::ReadResult read = FileStore::readFile(entry);
        if (!read.exists)
            continue;
        if (read.error || AutostartEntry::isHidden(read.bytes))
            return {};
        const std::optional<std::string> file = AutostartEntry::programFile(read.bytes);
        return {file && canStart(*file) ? Status::State::On : Status::State::ProgramGone,
                FileStore::pathText(entry), file.value_or("")};
    }
    return {};
}

} // namespace Autostart
