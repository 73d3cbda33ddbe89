/*
 * Asks Windows for the user's time separator and converts it from UTF-16 to UTF-8, falling back to
 * a colon.
 */
#include "TimeSeparator.h"

#include <windows.h>

std::string userTimeSeparator()
{
    wchar_t separator[8] = {};
    const int length = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIME, separator,
                                       int(std::size(separator)));
    // The length counts the closing null, so 1 means an empty separator and 0 a failure.
    if (length <= 1)
        return ":";
    char utf8[32] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, separator, length - 1, utf8, int(sizeof utf8),
                                          nullptr, nullptr);
    return bytes > 0 ? std::string(utf8, std::size_t(bytes)) : std::string(":");
}
