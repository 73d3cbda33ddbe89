#pragma once

#include <string>
#include <utility>

// Text in the user's 8-bit code page, as the task lines and the settings file
// hold it. Every other text of the program is UTF-8 in a plain std::string;
// only the code-page converter turns one into the other. The bytes are kept
// exactly, bytes that are not valid in the code page included.
class CodePageText
{
public:
    CodePageText() = default;
    explicit CodePageText(std::string bytes) : m_bytes(std::move(bytes)) {}

    const std::string &bytes() const { return m_bytes; }
    bool empty() const { return m_bytes.empty(); }

    bool operator==(const CodePageText &) const = default;

private:
    std::string m_bytes;
};
