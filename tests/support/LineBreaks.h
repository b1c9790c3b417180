// A text as an editor saves it with other line breaks: LF alone, or CR LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace examples {

// Every CR LF turned into LF alone.
inline std::string lfOnly(std::string_view text)
{
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lf += text[i];
    return lf;
}

// Every lone LF given its CR.
inline std::string withCrLf(std::string_view text)
{
    std::string crlf;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            crlf += '\r';
        crlf += text[i];
    }
    return crlf;
}

} // namespace examples
