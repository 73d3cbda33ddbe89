// Prints, one a line in UTF-8, what the visible windows of every program
// show: "window: " and the title of each top-level window, then for each of
// its controls its class and text ("Button: &Next >"), and for a combo box
// each item ("item: ") and the one chosen ("chosen: "). The installer's pages
// and questions are read with it.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                          nullptr, 0, nullptr, nullptr);
    std::string converted(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), converted.data(),
                        bytes, nullptr, nullptr);
    return converted;
}

void print(const std::string &kind, const std::wstring &text)
{
    std::printf("%s: %s\n", kind.c_str(), utf8(text).c_str());
}

// A window's text, asked for across processes with a deadline.
std::wstring textOf(HWND window)
{
    wchar_t text[1024] = {};
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text),
                             SMTO_ABORTIFHUNG, 2000, &length))
        return {};
    return std::wstring(text, length);
}

std::wstring comboItem(HWND combo, LRESULT index)
{
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, index, 0);
    if (length == CB_ERR)
        return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

BOOL CALLBACK printControl(HWND control, LPARAM)
{
    if (!IsWindowVisible(control))
        return TRUE;
    wchar_t className[64] = {};
    GetClassNameW(control, className, 64);
    const std::wstring kind(className);
    if (kind == L"ComboBox") {
        const LRESULT count = SendMessageW(control, CB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i)
            print("item", comboItem(control, i));
        print("chosen", comboItem(control, SendMessageW(control, CB_GETCURSEL, 0, 0)));
        return TRUE;
    }
    const std::wstring text = textOf(control);
    if (!text.empty())
        print(utf8(kind), text);
    return TRUE;
}

BOOL CALLBACK printWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || !GetWindowTextLengthW(window))
        return TRUE;
    print("window", textOf(window));
    EnumChildWindows(window, printControl, 0);
    return TRUE;
}

} // namespace

int main()
{
    EnumWindows(printWindow, 0);
    return 0;
}
