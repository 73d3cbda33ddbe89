#include "SettingsFile.h"

SettingsFile::SettingsFile(std::filesystem::path file) : m_path(std::move(file)) {}

FileStore::Error SettingsFile::load()
{
    m_document = IniDocument();
    if (FileStore::isReadOnly(m_path))
        m_readOnly = true;
    FileStore::ReadResult contents = FileStore::readFile(m_path);
    if (contents.error) {
        m_readOnly = true;
        return contents.error;
    }
    if (contents.exists)
        read(std::move(contents.bytes));
    return std::nullopt;
}

void SettingsFile::read(std::string bytes)
{
    m_document = IniDocument::parse(bytes);
    m_unendedLine.reset();
    // An empty file has no last line to be cut.
    if (!bytes.empty() && bytes.back() != '\r' && bytes.back() != '\n') {
        const std::size_t end = bytes.find_last_of("\r\n");
        m_unendedLine = bytes.substr(end == std::string::npos ? 0 : end + 1);
    }
    m_original = std::move(bytes);
}

FileStore::Error SettingsFile::write()
{
    if (m_readOnly)
        return std::nullopt;
    if (m_path.has_parent_path())
        FileStore::createPrivateDirectories(m_path.parent_path());
    if (m_damaged) {
        // The user's totals may still be in there, readable by hand.
        if (m_original) {
            if (FileStore::Error error = FileStore::replaceFile(backupPath(), *m_original))
                return error;
        }
        m_damaged = false;
        m_original.reset();
    }
    return FileStore::replaceFile(m_path, m_document.serialize());
}

void SettingsFile::settle()
{
    if (!m_damaged)
        m_original.reset();
}

bool SettingsFile::markDamaged()
{
    if (m_damageSeen || m_readOnly)
        return false;
    m_damageSeen = true;
    m_damaged = true;
    m_backupPath = FileStore::unusedBackupPath(m_path);
    return true;
}
