// The games' own scripts (CoD, UO, CoD2) as built-in rows: each script's path and the functions it defines.
#pragma once

#include <array>
#include <string_view>

namespace gsc {

struct StockScriptRow {
    std::string_view game;
    // As a call names it: `maps\mp\_load`.
    std::string_view path;
    // Each function as name/parameters, separated by spaces: `main/0 exploder/1`.
    std::string_view functions;
};

// In the list's order: by game, then by path. A path that several games have stands once for each.
extern const std::array<StockScriptRow, 2452> kStockScriptRows;

} // namespace gsc
