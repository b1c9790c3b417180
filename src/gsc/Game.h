// The three games a script may be for, and "any of them" where that is not known.
#pragma once

#include <string_view>

namespace gsc {

enum class Game {
    Any, // not known: what any of the three accepts passes
    CoD,
    UO, // United Offensive
    CoD2,
};

// "CoD", "UO", "CoD2", or "any game".
constexpr std::string_view nameOf(Game game)
{
    switch (game) {
    case Game::CoD:
        return "CoD";
    case Game::UO:
        return "UO";
    case Game::CoD2:
        return "CoD2";
    case Game::Any:
        break;
    }
    return "any game";
}

} // namespace gsc
