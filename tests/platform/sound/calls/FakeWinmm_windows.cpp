// A stand-in for the system's winmm.dll, put beside the sound module in the
// test's folder, where Windows looks first: it records the calls the module
// makes, as the module makes them, and plays nothing.
// Only the base of the system headers: winmm's own declarations would clash.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <string>
#include <vector>

namespace {

struct Call
{
    bool hasName;
    std::string name;
    bool hasModule;
    DWORD flags;
};

std::vector<Call> &calls()
{
    static std::vector<Call> recorded;
    return recorded;
}

} // namespace

extern "C" {

__declspec(dllexport) BOOL WINAPI PlaySoundA(LPCSTR sound, HMODULE module, DWORD flags)
{
    calls().push_back({sound != nullptr, sound ? sound : "", module != nullptr, flags});
    return TRUE;
}

// One output device, so that the module has no reason to speak.
__declspec(dllexport) UINT WINAPI waveOutGetNumDevs()
{
    return 1;
}

// The calls so far, one a line: the name ("-" for none), whether a module was
// given, and the flags in hexadecimal; then the record starts anew.
__declspec(dllexport) void recordedPlaySoundCalls(char *out, int size)
{
    std::string text;
    for (const Call &call : calls()) {
        char flags[16];
        wsprintfA(flags, "%lx", call.flags);
        text += (call.hasName ? call.name : std::string("-")) +
                (call.hasModule ? " module " : " ") + flags + "\n";
    }
    calls().clear();
    lstrcpynA(out, text.c_str(), size);
}
}
