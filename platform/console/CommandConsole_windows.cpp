#include "CommandConsole.h"

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>

namespace {

// True when the stream already goes somewhere: a file, a pipe, a console.
bool leadsSomewhere(HANDLE handle)
{
    return handle && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

bool isConsole(HANDLE handle)
{
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// Hands UTF-8 to a console as wide characters. Bytes written to a console
// are read in its code page (866 for Cyrillic), which no setting makes show
// UTF-8 everywhere. Whole lines go out, so that no character is cut in two.
class ConsoleBuffer : public std::streambuf
{
public:
    explicit ConsoleBuffer(HANDLE console) : m_console(console) {}
    ~ConsoleBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override
    {
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            m_pending.push_back(traits_type::to_char_type(c));
            writeLines();
        }
        return traits_type::not_eof(c);
    }

    std::streamsize xsputn(const char *text, std::streamsize size) override
    {
        m_pending.append(text, std::size_t(size));
        writeLines();
        return size;
    }

    int sync() override
    {
        write(m_pending.size());
        return 0;
    }

private:
    void writeLines()
    {
        const std::size_t end = m_pending.rfind('\n');
        if (end != std::string::npos)
            write(end + 1);
    }

    void write(std::size_t size)
    {
        if (size == 0)
            return;
        const int length = MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), int(size), nullptr, 0);
        std::wstring text(std::size_t(length), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, m_pending.data(), int(size), text.data(), length);
        DWORD written = 0;
        WriteConsoleW(m_console, text.data(), DWORD(text.size()), &written, nullptr);
        m_pending.erase(0, size);
    }

    HANDLE m_console;
    std::string m_pending;
};

class ConsoleStream
{
public:
    explicit ConsoleStream(HANDLE console) : m_buffer(console), m_stream(&m_buffer) {}

    std::ostream &stream() { return m_stream; }

private:
    ConsoleBuffer m_buffer;
    std::ostream m_stream;
};

// The console of the program that started this one; one that the system gave
// this program already will do too.
bool attachParentConsole()
{
    return AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
}

} // namespace

struct CommandConsole::Streams
{
    ~Streams()
    {
        output.reset();
        errors.reset();
        if (console != INVALID_HANDLE_VALUE)
            CloseHandle(console);
    }

    // The console of the program that started this one, when attached to it.
    HANDLE console = INVALID_HANDLE_VALUE;
    std::optional<ConsoleStream> output;
    std::optional<ConsoleStream> errors;
};

CommandConsole::CommandConsole() : m_streams(std::make_unique<Streams>())
{
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    HANDLE errors = GetStdHandle(STD_ERROR_HANDLE);
    const bool outputSet = leadsSomewhere(output);
    const bool errorsSet = leadsSomewhere(errors);
    if ((!outputSet || !errorsSet) && attachParentConsole()) {
        m_streams->console =
            CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE,
                        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        // The C library's streams too, for what the toolkit itself writes.
        if (!outputSet) {
            output = m_streams->console;
            std::freopen("CONOUT$", "w", stdout);
        }
        if (!errorsSet) {
            errors = m_streams->console;
            std::freopen("CONOUT$", "w", stderr);
        }
    }
    if (leadsSomewhere(output) && isConsole(output))
        m_streams->output.emplace(output);
    if (leadsSomewhere(errors) && isConsole(errors))
        m_streams->errors.emplace(errors);
}

CommandConsole::~CommandConsole() = default;

std::ostream &CommandConsole::output()
{
    return m_streams->output ? m_streams->output->stream() : std::cout;
}

std::ostream &CommandConsole::errors()
{
    return m_streams->errors ? m_streams->errors->stream() : std::cerr;
}
