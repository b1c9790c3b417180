// The games' built-in functions and methods, as their own scripts call them.
#pragma once

#include "gsc/Game.h"

#include <span>

namespace gsc {

// How the games' scripts call a built-in: alone (`f(x)`), on an entity (`e f(x)`), or both ways.
enum class CallForm { Function, Method, Both };

struct BuiltinRow {
    Game game;
    // As the scripts spell it most; the game ignores letter case.
    const char* name;
    CallForm form;
    // The fewest and most arguments one stock call gives it.
    int least;
    int most;
};

// By game, then by name. Made by the build from data/builtins.tsv.
std::span<const BuiltinRow> builtinRows();

} // namespace gsc
