#include "gsc/SameName.h"

#include <cstddef>

namespace gsc {

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

std::string lowerName(std::string_view name)
{
    std::string lowered(name);
    for (char& c : lowered)
        c = lower(c);
    return lowered;
}

} // namespace gsc
