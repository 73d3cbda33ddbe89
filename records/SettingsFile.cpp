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
    if (read.exists)
        m_document = IniDocument::parse(read.bytes);
    return std::nullopt;
}

FileStore::Error SettingsFile::write()
{
    if (m_readOnly)
        return std::nullopt;
    if (m_path.has_parent_path())
        FileStore::createPrivateDirectories(m_path.parent_path());
    return FileStore::replaceFile(m_path, m_document.serialize());
}
