// An arena file as read: its blocks, in file order.
#pragma once

#include "arena/ArenaBlock.h"

#include <vector>

namespace arena {

struct ArenaFile {
    std::vector<ArenaBlock> blocks;
};

} // namespace arena
