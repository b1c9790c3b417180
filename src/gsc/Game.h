// The three games a script may be for, and a set of them: what a check accepts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gsc {

enum class Game {
    Any, // not known: what any of the three accepts passes
    CoD,
    UO, // United Offensive
    CoD2,
};

// "CoD", "UO", "CoD2", or "any game".
std::string_view nameOf(Game game);
// `cod`, `uo` or `cod2` in any letter case, as a console names them; nothing for any other word.
std::optional<Game> gameNamed(std::string_view word);

// Some of the three games, as a check's stock scripts and built-ins are taken from.
class Games {
public:
    constexpr Games() = default;
    // One game; Any stands for all three.
    constexpr Games(Game game) : bits_(game == Game::Any ? kAll : bitOf(game)) {}
    static constexpr Games all() { return Games(Game::Any); }

    constexpr bool has(Game game) const { return game == Game::Any ? bits_ == kAll : (bits_ & bitOf(game)) != 0; }
    constexpr bool empty() const { return bits_ == 0; }
    constexpr bool isAll() const { return bits_ == kAll; }
    // The one game it holds, else Any.
    constexpr Game single() const
    {
        for (Game g : {Game::CoD, Game::UO, Game::CoD2})
            if (bits_ == bitOf(g))
                return g;
        return Game::Any;
    }
    constexpr Games operator&(Games other) const { return fromBits(bits_ & other.bits_); }
    constexpr Games operator|(Games other) const { return fromBits(bits_ | other.bits_); }
    constexpr Games except(Games other) const { return fromBits(bits_ & ~other.bits_); }
    constexpr bool operator==(const Games&) const = default;
    // "CoD2", "CoD or UO", "any game".
    std::string named() const;
    // A key for tables kept per set.
    constexpr unsigned bits() const { return bits_; }

private:
    static constexpr unsigned kAll = 7;
    static constexpr unsigned bitOf(Game game) { return game == Game::CoD ? 1u : game == Game::UO ? 2u : 4u; }
    static constexpr Games fromBits(unsigned bits)
    {
        Games games;
        games.bits_ = bits;
        return games;
    }
    unsigned bits_ = 0;
};

} // namespace gsc
