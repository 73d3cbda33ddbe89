#pragma once

#include <chrono>
#include <optional>

// The days a report covers, both ends included. The whole log has no bounds.
struct Period
{
    std::optional<std::chrono::local_days> first;
    std::optional<std::chrono::local_days> last;

    static Period all() { return {}; }
    static Period between(std::chrono::local_days first, std::chrono::local_days last);
    static Period dayOf(std::chrono::local_days day);
    // Monday to Sunday.
    static Period weekOf(std::chrono::local_days day);
    static Period monthOf(std::chrono::local_days day);

    bool isBounded() const { return first.has_value(); }
    bool contains(std::chrono::local_days day) const;
    bool operator==(const Period &) const = default;
};
