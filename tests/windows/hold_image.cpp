// Maps a program file as the system maps a running program's, and holds it
// until killed: a copy run by another user holds the installed program so,
// without this user's semaphore. Prints "held" once it does.
//   hold_image.exe FILE
#include <windows.h>

#include <shellapi.h>

#include <cstdio>

int main()
{
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (count != 2) {
        std::fprintf(stderr, "usage: hold_image FILE\n");
        return 2;
    }
    if (!LoadLibraryExW(arguments[1], nullptr, DONT_RESOLVE_DLL_REFERENCES)) {
        std::fprintf(stderr, "hold_image: cannot map the file (error %lu)\n", GetLastError());
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
