// Holds a named semaphore as a running copy of the program holds its mark,
// created as the program creates it, until it is killed:
//   hold_semaphore NAME
// Prints "held" once the semaphore is there; ends with 1 when it existed.
#include <windows.h>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: hold_semaphore NAME\n");
        return 2;
    }
    SetLastError(ERROR_SUCCESS);
    const HANDLE semaphore = CreateSemaphoreA(nullptr, 1, 2, argv[1]);
    if (!semaphore || GetLastError() == ERROR_ALREADY_EXISTS)
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
