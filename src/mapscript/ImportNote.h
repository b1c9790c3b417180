// The note Open gives when a map script opens as an import: how many statements the form drops, and which.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mapscript {

class ImportNote {
public:
    // "" when `leftOut` is empty. Otherwise "Imported from <fileName>: N statements have no field here
    // and are not kept — " and the labels, alike ones (any letter case) counted together in the order
    // first seen: "setExpFog" for one, "2 setExpFog" for two, "3 more loadfx" when `kept` holds the
    // label too, since the form kept some of those. The note names at most three things: with more
    // than three groups, the first two and then "K others" for the statements of the rest.
    static std::string of(std::string_view fileName, const std::vector<std::string>& leftOut,
                          const std::vector<std::string>& kept);

    static constexpr std::size_t kPartsShown = 3;
};

} // namespace mapscript
