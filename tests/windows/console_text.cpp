// Runs a program in a console of its own, as a user runs one in a console
// window, and writes what the console then shows, line by line in UTF-8, to
// a file:
//   console_text CODEPAGE HANDLES FILE PROGRAM [ARGUMENTS...]
// CODEPAGE is the console's output code page (866, 65001: what chcp sets).
// HANDLES is "console" when the program gets the console as its standard
// handles, as from a console program, or "none" when it gets none and must
// attach itself to the console of the program that started it. Ends with the
// program's exit status.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string out(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

// The argument as the command line of a program reads it back.
std::wstring quoted(const wchar_t *argument)
{
    std::wstring out = L"\"";
    for (const wchar_t *c = argument; *c; ++c) {
        if (*c == L'"')
            out += L'\\';
        out += *c;
    }
    return out + L"\"";
}

int fail(const char *what)
{
    std::fprintf(stderr, "console_text: %s failed (%lu)\n", what, GetLastError());
    return 125;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: console_text CODEPAGE console|none FILE PROGRAM [ARGUMENTS...]\n");
        return 125;
    }
    FreeConsole();
    if (!AllocConsole())
        return fail("AllocConsole");
    if (!SetConsoleOutputCP(UINT(std::wcstoul(argv[1], nullptr, 10))))
        return fail("SetConsoleOutputCP");
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inheritable, OPEN_EXISTING, 0, nullptr);
    if (screen == INVALID_HANDLE_VALUE)
        return fail("CONOUT$");

    std::wstring commandLine = quoted(argv[4]);
    for (int i = 5; i < argc; ++i)
        commandLine += L" " + quoted(argv[i]);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    const bool console = std::wcscmp(argv[2], L"console") == 0;
    if (console) {
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = nullptr;
        startup.hStdOutput = screen;
        startup.hStdError = screen;
    } else {
        SetStdHandle(STD_OUTPUT_HANDLE, nullptr);
        SetStdHandle(STD_ERROR_HANDLE, nullptr);
    }
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(argv[4], commandLine.data(), nullptr, nullptr, console, 0, nullptr, nullptr,
                        &startup, &process))
        return fail("CreateProcess");
    WaitForSingleObject(process.hProcess, 60000);
    DWORD status = 125;
    GetExitCodeProcess(process.hProcess, &status);

    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(screen, &info))
        return fail("GetConsoleScreenBufferInfo");
    FILE *file = _wfopen(argv[3], L"wb");
    if (!file)
        return fail("the file");
    for (SHORT row = 0; row <= info.dwCursorPosition.Y; ++row) {
        std::wstring line(std::size_t(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, line.data(), DWORD(line.size()), COORD{0, row}, &read);
        line.resize(read);
        line.erase(line.find_last_not_of(L' ') + 1);
        std::fprintf(file, "%s\n", utf8(line).c_str());
    }
    std::fclose(file);
    return int(status);
}
