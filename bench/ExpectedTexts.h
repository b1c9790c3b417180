// The texts the benchmarked makers must give, written out apart from the makers themselves.
#pragma once

#include "arena/Arena.h"
#include "mapscript/mymapgsc.h"
#include "worldspawn/WorldspawnTable.h"

#include <string>

namespace bench {

// The record of a main window opened and left untouched, and the 546-character script it composes.
mapscript::mymapgsc untouchedWindowRecord();
std::string untouchedWindowScript();

// The mp_toujane arena and its 61-character file text.
arena::Arena toujaneArena();
std::string toujaneArenaText();

// The 30 file names of "Misc_Effects" in listing order, CR LF between them.
std::string miscEffectsListing();

// A row's display text put together line by line from its record and line plan.
std::string worldspawnDisplay(const worldspawn::MapRow& row);

} // namespace bench
