#include "SettingsFile.h"

SettingsFile::SettingsFile(std::filesystem::path file) : m_path(std::move(file)) {}

FileStore::Error SettingsFile::load()
{
    m_document = IniDocument();
    if (FileStore::isReadOnly(m_path))
        m_readOnly = true;
    const FileStore::ReadResult read = FileStore::readFile(m_path);
    if (read.error) {
        m_readOnly = true;
        return read.error;
    }
    if (read.exists) {
        m_document = IniDocument::parse(read.bytes);
        m_original = read.bytes;
    }
    return std::nullopt;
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
