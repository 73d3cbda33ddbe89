#include "TimeSeparator.h"

#include <vector>

namespace {

// One piece of a time format: a field such as the hours, or literal text.
struct Piece
{
    char field = 0;
    std::string text;
};

std::vector<Piece> pieces(std::string_view format)
{
    std::vector<Piece> out;
    const auto addText = [&out](char c) {
        if (out.empty() || out.back().field)
            out.push_back({});
        out.back().text += c;
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 == format.size()) {
            addText(format[i]);
            continue;
        }
        // Flags, a width and the E or O modifier change how a field is
        // written, not which field it is.
        std::size_t j = i + 1;
        while (j < format.size() &&
               std::string_view("-_0^#123456789EO").find(format[j]) != std::string_view::npos)
            ++j;
        if (j == format.size())
            break;
        const char field = format[j];
        i = j;
        if (field == '%') {
            addText('%');
        } else if (field == 'T' || field == 'R' || field == 'r') {
            // The shorthands of the clock; "%r" is the twelve-hour one.
            for (const Piece &p : pieces(field == 'r'   ? "%I:%M:%S %p"
                                         : field == 'T' ? "%H:%M:%S"
                                                        : "%H:%M"))
                out.push_back(p);
        } else {
            out.push_back({field, {}});
        }
    }
    return out;
}

bool isHours(char field)
{
    return field == 'H' || field == 'I' || field == 'k' || field == 'l';
}

} // namespace

std::string timeSeparatorOf(std::string_view timeFormat)
{
    const std::vector<Piece> p = pieces(timeFormat);
    for (std::size_t i = 0; i + 2 < p.size(); ++i) {
        if (!isHours(p[i].field) || p[i + 1].field || p[i + 2].field != 'M')
            continue;
        const std::string &separator = p[i + 1].text;
        // Minutes and seconds parted another way: unit words, not a separator.
        const bool secondsFollow = i + 4 < p.size() && p[i + 4].field == 'S';
        if (separator.empty() || (secondsFollow && (p[i + 3].field || p[i + 3].text != separator)))
            break;
        return separator;
    }
    return ":";
}
