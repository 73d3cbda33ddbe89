// Prints, one a line in UTF-8, what the tooltips of every program hold: for
// each tooltip on screen "shown: " and the text it shows, and for each of the
// tools of every tooltip, shown or not, "tip: " and the tool's text. The
// notification area's tips and balloons are tooltips of the shell's. A shown
// tooltip answers WM_GETTEXT across processes; a tool's text is asked for
// with TTM_GETTEXTW in the shell's own memory.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>

namespace {

void print(const char *kind, const wchar_t *text, std::size_t length)
{
    char utf8[2048] = {};
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), utf8,
                                          sizeof utf8 - 1, nullptr, nullptr);
    std::printf("%s: %.*s\n", kind, bytes, utf8);
}

// The tools' texts, through a block of the tooltip owner's memory.
void printTools(HWND tooltip)
{
    DWORD process = 0;
    GetWindowThreadProcessId(tooltip, &process);
    const HANDLE owner =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process);
    if (!owner)
        return;
    struct Block
    {
        TOOLINFOW tool;
        wchar_t text[512];
    };
    auto *remote = static_cast<Block *>(
        VirtualAllocEx(owner, nullptr, sizeof(Block), MEM_COMMIT, PAGE_READWRITE));
    const LRESULT count = SendMessageW(tooltip, TTM_GETTOOLCOUNT, 0, 0);
    for (LRESULT i = 0; remote && i < count; ++i) {
        Block block{};
        block.tool.cbSize = sizeof(TOOLINFOW);
        SIZE_T moved = 0;
        WriteProcessMemory(owner, remote, &block, sizeof block, &moved);
        if (!SendMessageW(tooltip, TTM_ENUMTOOLSW, i, reinterpret_cast<LPARAM>(&remote->tool)))
            continue;
        ReadProcessMemory(owner, remote, &block, sizeof block, &moved);
        block.tool.lpszText = remote->text;
        WriteProcessMemory(owner, remote, &block, sizeof block, &moved);
        SendMessageW(tooltip, TTM_GETTEXTW, 512, reinterpret_cast<LPARAM>(&remote->tool));
        ReadProcessMemory(owner, remote, &block, sizeof block, &moved);
        block.text[511] = L'\0';
        if (block.text[0])
            print("tip", block.text, wcslen(block.text));
    }
    if (remote)
        VirtualFreeEx(owner, remote, 0, MEM_RELEASE);
    CloseHandle(owner);
}

BOOL CALLBACK printTooltip(HWND window, LPARAM)
{
    wchar_t className[64] = {};
    GetClassNameW(window, className, 64);
    if (std::wstring(className) != L"tooltips_class32")
        return TRUE;
    printTools(window);
    if (!IsWindowVisible(window))
        return TRUE;
    wchar_t text[512] = {};
    DWORD_PTR length = 0;
    if (SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text),
                            SMTO_ABORTIFHUNG, 2000, &length) &&
        length > 0)
        print("shown", text, length);
    return TRUE;
}

} // namespace

int main()
{
    EnumWindows(printTooltip, 0);
    return 0;
}
