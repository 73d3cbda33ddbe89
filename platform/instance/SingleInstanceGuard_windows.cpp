#include "SingleInstanceGuard.h"

#include <windows.h>

SingleInstanceGuard::SingleInstanceGuard(const std::string &name)
{
    // A named semaphore in the session's namespace; the system removes it when
    // the last copy holding it ends.
    SetLastError(ERROR_SUCCESS);
    HANDLE semaphore = CreateSemaphoreA(nullptr, 1, 2, name.c_str());
    const DWORD error = GetLastError();
    if (!semaphore)
        return;
    m_anotherCopy = error == ERROR_ALREADY_EXISTS;
    if (m_anotherCopy) {
        // A refused copy that stays a while (its message is open) must not keep
        // the mark alive after the copy that holds it has ended.
        CloseHandle(semaphore);
        return;
    }
    m_handle = reinterpret_cast<long long>(semaphore);
}

bool SingleInstanceGuard::isHeld(const std::string &name)
{
    HANDLE semaphore = OpenSemaphoreA(SYNCHRONIZE, FALSE, name.c_str());
    if (!semaphore)
        return GetLastError() == ERROR_ACCESS_DENIED;
    CloseHandle(semaphore);
    return true;
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    if (m_handle != -1)
        CloseHandle(reinterpret_cast<HANDLE>(m_handle));
}
