// The games' own scripts (CoD, UO, CoD2) as built-in rows: each script's path and the functions it defines.
#pragma once

#include "gsc/Game.h"

#include <span>

namespace gsc {

// The texts are plain pointers, measured when a row is read: measuring 2,452 rows while compiling
// runs past what some compilers allow a constant's making.
struct StockScriptRow {
    Game game;
    // As a call names it: `maps\mp\_load`.
    const char* path;
    // Each function as name/parameters, separated by spaces: `main/0 exploder/1`.
    const char* functions;
};

// In the list's order: by game, then by path. A path that several games have stands once for each.
// Made by the build from data/stock-scripts.tsv.
std::span<const StockScriptRow> stockScriptRows();

} // namespace gsc
