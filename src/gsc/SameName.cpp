#include "gsc/SameName.h"

#include "text/Ascii.h"

#include <cstddef>

namespace gsc {

namespace {} // namespace

std::uint64_t nameHash(std::string_view name)
{
    // FNV-1a over the lowered bytes, then mixed so that its low bits, which pick a slot, depend on all.
    std::uint64_t hash = 14695981039346656037ull;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(text::lower(c));
        hash *= 1099511628211ull;
    }
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

std::string lowerName(std::string_view name)
{
    return text::lowered(name);
}

} // namespace gsc
