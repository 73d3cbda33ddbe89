/*
 * Gathers the chunks of a scanned file into one string; after a failed scan no partial bytes are
 * returned.
 */
#include "FileStore.h"

namespace FileStore {

ReadResult readFile(const std::filesystem::path &file)
{
    ReadResult result;
    result.exists = FileStore::exists(file);
    if (!result.exists)
        return result;
    result.error = scanFile(file, [&](std::string_view chunk) { result.bytes.append(chunk); });
    if (result.error)
        result.bytes.clear();
    return result;
}

} // namespace FileStore
