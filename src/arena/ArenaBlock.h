// One block of an arena file: the arena it lists, where it opens and the keys read past.
#pragma once

#include "arena/Arena.h"

#include <string>
#include <vector>

namespace arena {

class ArenaBlock {
public:
    Arena arena;
    // The line of its "{", counted from 1.
    int line = 0;
    // Keys other than map, longname and gametype, in file order, as first spelled, each once.
    std::vector<std::string> ignoredKeys;

    // How the block is offered in a pick list: "<map> (<longname>)", or the map alone without a long name.
    std::string choiceLabel() const;
    // The note that tells the mapper which keys were left out; empty when none were.
    std::string ignoredKeysNote() const;
};

} // namespace arena
