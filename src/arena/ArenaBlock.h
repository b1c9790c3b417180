// One block of an arena file: the arena it lists, where it opens and the keys read past.
#pragma once

#include "arena/Arena.h"

#include <cstddef>
#include <optional>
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

    // Where a key and its value stand in the file text, as byte offsets: the value runs from its first
    // byte (an opening quote, if quoted) to past its last (the closing quote).
    struct Place {
        std::size_t key = 0;
        std::size_t value = 0;
        std::size_t end = 0;
    };
    // The map, longname and gametype that the block's values come from (the last of each, as the game
    // reads them), or nothing for a key the block lacks; and the offset of its closing "}".
    std::optional<Place> mapAt;
    std::optional<Place> longnameAt;
    std::optional<Place> gametypeAt;
    std::size_t closeAt = 0;

    // How the block is offered in a pick list: "<map> (<longname>)", or the map alone without a long name.
    std::string choiceLabel() const;
    // The note that tells the mapper which keys were left out; empty when none were.
    std::string ignoredKeysNote() const;
};

} // namespace arena
