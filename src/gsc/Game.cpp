/*
 * Turns games and sets of games into the words shown to the user, and a typed word back into a
 * game.
 */
#include "gsc/Game.h"

#include "text/Ascii.h"

namespace gsc {

std::string_view nameOf(Game game)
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

std::optional<Game> gameNamed(std::string_view word)
{
    const std::string lower = text::lowered(word);
    if (lower == "cod")
        return Game::CoD;
    if (lower == "uo")
        return Game::UO;
    if (lower == "cod2")
        return Game::CoD2;
    return std::nullopt;
}

std::string Games::named() const
{
    // An empty set reads the same as a full one, so a caller that must tell them apart has to ask
    // empty() first.
    if (isAll() || empty())
        return "any game";
    std::string names;
    // Bits 3 hold CoD and UO, giving "CoD or UO".
    for (Game g : {Game::CoD, Game::UO, Game::CoD2})
        if (has(g))
            names += (names.empty() ? "" : " or ") + std::string(nameOf(g));
    return names;
}

} // namespace gsc
