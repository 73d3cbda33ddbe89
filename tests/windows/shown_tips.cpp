// Prints, one a line in UTF-8, the texts of the tooltips and balloons that
// are on screen now, whichever program shows them: the notification area's
// tip and balloons are tooltips of the shell's. A tooltip answers WM_GETTEXT
// with the text it shows, across processes.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

BOOL CALLBACK printTip(HWND window, LPARAM)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (std::wstring(className) != L"tooltips_class32" || !IsWindowVisible(window))
        return TRUE;
    wchar_t text[512] = {};
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text),
                             SMTO_ABORTIFHUNG, 2000, &length) ||
        length == 0)
        return TRUE;
    char utf8[2048] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8,
                                          sizeof utf8 - 1, nullptr, nullptr);
    std::printf("%.*s\n", bytes, utf8);
    return TRUE;
}

} // namespace

int main()
{
    EnumWindows(printTip, 0);
    return 0;
}
