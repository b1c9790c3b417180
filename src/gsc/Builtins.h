// The games' built-in functions and methods, looked up by name for some of the games.
#pragma once

#include "gsc/Game.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace gsc {

class Builtins {
public:
    struct Found {
        // The games of those asked that have it; none when none has.
        Games games;
        // The fewest and most arguments one of their stock calls gives it.
        int least = 0;
        int most = 0;
    };

    // The built-in of that name (any letter case) in `games`.
    Found find(std::string_view name, Games games = Games::all());

private:
    // The table's rows in the order of their names, letter case ignored; made at the first look-up.
    std::vector<std::uint16_t> byName_;
};

} // namespace gsc
