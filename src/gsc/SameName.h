// Whether two names are the same name in a script, which ignores letter case.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace gsc {

// Compares ASCII letters without regard to case and every other byte as it is. Inline: the reader
// asks it of nearly every name against each keyword, and most differ in length.
inline bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Setting 0x20 lowers a letter; two bytes that differ otherwise, or are not letters, must match as they are.
        const auto x = static_cast<unsigned char>(a[i]);
        const auto y = static_cast<unsigned char>(b[i]);
        if (x == y)
            continue;
        const unsigned char lower = x | 0x20;
        if (lower != (y | 0x20) || lower < 'a' || lower > 'z')
            return false;
    }
    return true;
}

// One number for all the ways of writing a name, so that names can be found in a hash table.
std::uint64_t nameHash(std::string_view name);

// The name with its ASCII letters in lower case: one key for all the ways of writing it.
std::string lowerName(std::string_view name);

} // namespace gsc
