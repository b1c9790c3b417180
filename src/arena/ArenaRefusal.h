// Why an arena file cannot be opened: the line, and what that line lacks in a mapper's words.
#pragma once

#include <string>

namespace arena {

struct ArenaRefusal {
    // Counted from 1, as an editor counts them.
    int line = 0;
    // Starts "line <line>: ".
    std::string message;
};

} // namespace arena
