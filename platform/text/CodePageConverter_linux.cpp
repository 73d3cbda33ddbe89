#include "CodePageConverter.h"

#include "Utf8.h"

#include <cerrno>
#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

namespace {

// Runs iconv over the whole text; a byte the source cannot be read at is
// replaced and skipped, a character the target cannot hold likewise.
std::string convert(const std::string &to, const std::string &from, std::string_view text,
                    std::string_view replacement)
{
    iconv_t cd = iconv_open(to.c_str(), from.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(text);
    std::string out;
    char buffer[4096];
    char *in = const_cast<char *>(text.data());
    std::size_t inLeft = text.size();
    while (true) {
        char *outPtr = buffer;
        std::size_t outLeft = sizeof buffer;
        const std::size_t rc = iconv(cd, inLeft ? &in : nullptr, &inLeft, &outPtr, &outLeft);
        out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
        if (rc != static_cast<std::size_t>(-1)) {
            if (inLeft == 0)
                break;
            continue;
        }
        if (errno == E2BIG)
            continue;
        // EILSEQ or EINVAL: an unreadable or unconvertible byte, or a cut sequence.
        out.append(replacement);
        if (inLeft == 0)
            break;
        const bool fromUtf8 = from == "UTF-8";
        std::size_t skip = 1;
        if (fromUtf8) {
            // Skip the whole character the target cannot hold.
            while (skip < inLeft && (static_cast<unsigned char>(in[skip]) & 0xC0) == 0x80)
                ++skip;
        }
        in += skip;
        inLeft -= skip;
    }
    iconv_close(cd);
    return out;
}

} // namespace

CodePageConverter CodePageConverter::system()
{
    locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
    std::string codeset;
    if (locale) {
        codeset = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
    }
    if (codeset.empty() || codeset == "ANSI_X3.4-1968" || codeset == "ASCII")
        codeset = "UTF-8";
    return CodePageConverter(codeset);
}

std::string CodePageConverter::decode(std::string_view bytes) const
{
    return convert("UTF-8", m_codePage, bytes, ReplacementCharacter);
}

std::string CodePageConverter::encode(std::string_view validUtf8) const
{
    return convert(m_codePage, "UTF-8", validUtf8, "?");
}
