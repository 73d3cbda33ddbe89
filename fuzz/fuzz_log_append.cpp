// The log on arbitrary existing bytes: an append keeps every old line's bytes,
// ends every line in CR LF and adds exactly one line, whether the new line is
// added in place or the whole log is written again.
#include "ActivityLog.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> linesOf(std::string_view bytes)
{
    std::vector<std::string> lines;
    std::string current;
    bool open = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            open = false;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else {
            current += c;
            open = true;
        }
    }
    if (open)
        lines.push_back(current);
    return lines;
}

const std::filesystem::path &logFile()
{
    static const std::filesystem::path file = [] {
        std::string dir =
            (std::filesystem::temp_directory_path() / "hourwick-fuzz.XXXXXX").string();
        return std::filesystem::path(mkdtemp(dir.data())) / "log.txt";
    }();
    return file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string old(reinterpret_cast<const char *>(data), size);
    const std::string line = ActivityLog::recordLine({2024, 5, 1, 14, 3, 7}, "Fix", 25, 125);

    const std::string expected = ActivityLog::contentAfterAppend(old, line);
    std::vector<std::string> wanted = linesOf(old);
    wanted.push_back(line);
    if (linesOf(expected) != wanted || expected.size() < 2 ||
        expected.substr(expected.size() - 2) != "\r\n")
        std::abort();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        if ((expected[i] == '\n') != (i > 0 && expected[i - 1] == '\r'))
            std::abort(); // every line end is CR LF, and only those
    }

    // The real append, in place or by rewriting, gives exactly those bytes.
    {
        std::ofstream out(logFile(), std::ios::binary | std::ios::trunc);
        out << old;
    }
    ActivityLog log(logFile(), CodePageConverter("UTF-8"));
    if (log.append(CodePageText("Fix"), 25, 125, {2024, 5, 1, 14, 3, 7}))
        std::abort();
    std::ifstream in(logFile(), std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)),
                              std::istreambuf_iterator<char>());
    if (written != expected)
        std::abort();
    return 0;
}
