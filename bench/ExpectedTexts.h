// The texts the benchmarked makers must give, written out apart from the makers themselves.
#pragma once

#include "arena/Arena.h"
#include "worldspawn/WorldspawnTable.h"

#include <string>

namespace bench {

// The mp_toujane arena and its 61-character file text.
arena::Arena toujaneArena();
std::string toujaneArenaText();

// The 30 file names of "Misc_Effects" in listing order, CR LF between them.
std::string miscEffectsListing();

// A row's display text put together line by line from its record and line plan.
std::string worldspawnDisplay(const worldspawn::MapRow& row);

} // namespace bench
