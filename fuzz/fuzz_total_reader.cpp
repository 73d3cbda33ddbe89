// Task lines and totals: any bytes split into a name and a total, and any
// number read back the way it is written.
#include "TaskEntry.h"
#include "WholeNumber.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string line(reinterpret_cast<const char *>(data), size);

    const TaskEntry entry = TaskEntry::fromLine(CodePageText(line));
    const std::string &name = entry.name.bytes();
    if (name.find(TaskEntry::Separator) != std::string::npos)
        std::abort(); // the first separator splits the line
    const std::string joined =
        entry.hasTotal() ? name + std::string(TaskEntry::Separator) + *entry.totalText : name;
    if (joined != line)
        std::abort();
    if (!entry.hasTotal() && entry.total() != 0)
        std::abort();

    if (const auto number = parseWholeNumber(line)) {
        if (parseWholeNumber(std::to_string(*number)) != number)
            std::abort();
        const CodePageText rewritten = TaskEntry::lineWithTotal(entry.name, *number);
        if (TaskEntry::fromLine(rewritten).total() != *number)
            std::abort();
    }
    return 0;
}
