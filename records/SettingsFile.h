#pragma once

#include "FileStore.h"
#include "IniDocument.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The settings file "hourwick.ini" and its memory copy. The file is read once,
// at start; every save changes only the copy, which is written as a whole when
// the program asks for it.
class SettingsFile
{
public:
    static constexpr std::string_view FileName = "hourwick.ini";

    explicit SettingsFile(std::filesystem::path file);

    // Reads the file into the memory copy. A file marked read-only makes the
    // storage read-only for the run. A file that exists but cannot be read
    // leaves the copy empty and the storage read-only too, so that the file,
    // which may hold the user's totals, is never overwritten with defaults;
    // the error is returned for the user to see.
    FileStore::Error load();
    // Builds the memory copy from the file's bytes, as load() does once it
    // has them.
    void read(std::string bytes);

    // Writes the memory copy to the file, replacing it whole; nothing while
    // read-only. On failure the file is as it was and the copy keeps every value.
    // A file marked damaged is first copied whole to backupPath(); when that
    // fails, nothing is replaced.
    FileStore::Error write();

    // Marks the file on disk as one that could not be applied, so that the
    // next write keeps it first. True when it was not marked before and will
    // be kept (the storage is not read-only): the moment to tell the user.
    bool markDamaged();
    // The file has been applied to the controls: unless it was marked damaged,
    // its bytes as read at start are no longer needed.
    void settle();
    // Where a damaged file is kept (FileStore::unusedBackupPath; an earlier
    // copy stays). Chosen when the file is marked.
    const std::filesystem::path &backupPath() const { return m_backupPath; }

    // The file's last line when no line end follows it. Every line the program
    // writes ends in CR LF, so such a line may have been cut short.
    const std::optional<std::string> &unendedLine() const { return m_unendedLine; }

    bool isReadOnly() const { return m_readOnly; }
    const std::filesystem::path &path() const { return m_path; }
    IniDocument &document() { return m_document; }
    const IniDocument &document() const { return m_document; }

private:
    std::filesystem::path m_path;
    IniDocument m_document;
    bool m_readOnly = false;
    bool m_damaged = false;
    std::filesystem::path m_backupPath;
    bool m_damageSeen = false;
    // The file as read, until it is applied: a write before that (a program
    // that ends before its window shows) must not cost a damaged file its bytes.
    std::optional<std::string> m_original;
    std::optional<std::string> m_unendedLine;
};
