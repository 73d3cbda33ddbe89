#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// A fresh directory for one test, removed with everything in it afterwards.
class TempDirectory
{
public:
    TempDirectory()
    {
        // Creating the folder is what claims the name, on every system.
        std::random_device random;
        do {
            m_path = std::filesystem::temp_directory_path() /
                     ("hourwick-test." + std::to_string(random()));
        } while (!std::filesystem::create_directory(m_path));
    }
    ~TempDirectory()
    {
        std::error_code ignored;
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::filesystem::path &path() const { return m_path; }
    std::filesystem::path operator/(const std::string &name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

inline std::string readBytes(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void writeBytes(const std::filesystem::path &file, const std::string &bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The names in a folder, sorted.
inline std::vector<std::string> namesIn(const std::filesystem::path &directory)
{
    std::vector<std::string> names;
    for (const auto &entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Marks a file read-only as the system keeps that mark: no write permission
// on POSIX, the read-only attribute on Windows.
inline void setReadOnly(const std::filesystem::path &file, bool readOnly)
{
    using std::filesystem::perms;
    const perms readable = perms::owner_read | perms::group_read | perms::others_read;
    std::filesystem::permissions(file, readOnly ? readable : readable | perms::owner_write);
}
