// The games' stock scripts, looked up by the path a call names them by.
#pragma once

#include "gsc/Game.h"
#include "gsc/ScriptOutline.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

namespace gsc {

class StockScripts {
public:
    // The functions that the scripts of that path of `games` define, each with the most parameters one
    // of them gives it; null when none of those games has one. The path in any letter case, with `\` or
    // `/` between its parts. The table is indexed at the first look-up and each script's functions read
    // at its first.
    const ScriptOutline* find(std::string_view path, Games games = Games::all());
    // The games that have a script of that path; none when no game has.
    Games gamesOf(std::string_view path);

private:
    // The table's rows in the order of their paths.
    std::vector<std::uint16_t> byPath_;
    // The rows of that path, as indexes into byPath_ (first, last).
    std::pair<std::size_t, std::size_t> rowsOf(std::string_view path);
    // By the first of the path's rows in byPath_ and the games' bits.
    std::map<std::pair<std::size_t, unsigned>, ScriptOutline> outlines_;
};

} // namespace gsc
