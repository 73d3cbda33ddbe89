#pragma once

#include <string>

// Makes sure one copy of the program runs per user session. The mark is
// released by the system when the process ends, however it ends, so a
// crashed or killed copy never blocks the next start. Of copies started at
// the same moment exactly one gets it.
class SingleInstanceGuard
{
public:
    // Tries to take the mark of the given name for this user.
    explicit SingleInstanceGuard(const std::string &name);
    ~SingleInstanceGuard();

    // True when a copy holds the mark of the given name for this user; the
    // mark is only looked at, nothing is made.
    static bool isHeld(const std::string &name);

    SingleInstanceGuard(const SingleInstanceGuard &) = delete;
    SingleInstanceGuard &operator=(const SingleInstanceGuard &) = delete;

    // True when another copy holds the mark. Any failure to set the mark up
    // lets this copy run, without a guard.
    bool anotherCopyIsRunning() const { return m_anotherCopy; }

private:
    bool m_anotherCopy = false;
    // The OS object that holds the mark (a file descriptor or a handle).
    long long m_handle = -1;
};
