// The console check: reads script files as the game does and prints each problem as compilers do.
#pragma once

#include "gsc/Game.h"

#include <ostream>
#include <string>
#include <vector>

namespace app {

class CheckCommand {
public:
    // Checks each path: a regular file whatever its name (one ending ".arena" as an arena file, any
    // other as a script), or every *.gsc file below a folder (any letter case, sorted). Prints
    // "path:line:column: error: message" (or "warning:") for each problem to `out`, then
    // "N files, E errors, W warnings"; what cannot be read goes to `err` as "path: error: reason": a
    // missing path, a folder that cannot be opened (the walk goes on through the rest), a pipe, device
    // or socket (never opened), a folder with no script below it. Paths are UTF-8 on Windows and bytes
    // elsewhere, as given; a control character in a printed path is escaped ("\n", "\x1B"), so that
    // each problem stays on one line. Warnings are given for scripts that read without an error.
    // Each script is checked for `game`; for Game::Any, for the game its own lines name (#include,
    // casts, stock paths and built-ins only one game has), else for what any of the three accepts. A line
    // before the summary says which game and why.
    // Gives 2 when anything could not be read, else 1 when there was an error, else 0.
    static int run(const std::vector<std::string>& paths, std::ostream& out, std::ostream& err,
                   gsc::Game game = gsc::Game::Any);
};

} // namespace app
