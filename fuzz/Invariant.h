// What the fuzz targets share: the invariant check that stops a run, and counting in composed texts.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// A broken invariant ends the run with its description, so libFuzzer keeps the input as a crash.
inline void check(bool holds, const char* invariant)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", invariant);
        std::abort();
    }
}

inline std::size_t count(std::string_view text, char c)
{
    std::size_t n = 0;
    for (char t : text)
        n += t == c ? 1 : 0;
    return n;
}

// CR LF pairs; two pairs can never overlap, so a plain scan counts them all.
inline std::size_t lineBreaks(std::string_view text)
{
    std::size_t n = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2))
        ++n;
    return n;
}

// True when every CR and LF of the text belongs to a CR LF pair, so that joining it
// to other such texts can neither make nor split a line break.
inline bool onlyWholeLineBreaks(std::string_view text)
{
    return count(text, '\r') == lineBreaks(text) && count(text, '\n') == lineBreaks(text);
}

} // namespace fuzz
