// A text as an editor set to LF line breaks saves it: every CR LF turned into LF alone.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace examples {

inline std::string lfOnly(std::string_view text)
{
    std::string lf;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            lf += text[i];
    return lf;
}

} // namespace examples
