#include "gsc/SameName.h"

#include <cstddef>

namespace gsc {

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string lowerName(std::string_view name)
{
    std::string lowered(name);
    for (char& c : lowered)
        c = lower(c);
    return lowered;
}

} // namespace gsc
