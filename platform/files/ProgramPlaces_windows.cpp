#include "ProgramPlaces.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace {

// The folder the installer recorded; none for a copy that was never installed.
std::filesystem::path recordedDirectory()
{
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, InstalledRecord::Key.c_str(), InstalledRecord::Value,
                     RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
        return {};
    std::wstring folder(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_LOCAL_MACHINE, InstalledRecord::Key.c_str(), InstalledRecord::Value,
                     RRF_RT_REG_SZ, nullptr, folder.data(), &bytes) != ERROR_SUCCESS)
        return {};
    folder.resize(wcsnlen(folder.c_str(), folder.size()));
    return folder;
}

// %APPDATA%: the user's roaming application data.
std::filesystem::path roamingData()
{
    wchar_t *folder = nullptr;
    std::filesystem::path found;
    if (SHGetKnownFolderPath(FOLDERID_RoamingAppData, 0, nullptr, &folder) == S_OK)
        found = folder;
    CoTaskMemFree(folder);
    return found;
}

} // namespace

ProgramPlaces thisCopysPlaces(const std::filesystem::path &programDirectory,
                              const InstalledLayout &)
{
    std::filesystem::path here = programDirectory;
    // The toolkit gives its paths with forward slashes.
    here.make_preferred();
    return recordedInstallPlaces(here, recordedDirectory(), roamingData());
}
