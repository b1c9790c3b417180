/*
 * Puts a block into words for the user: its label in a list and the note on its unread keys.
 */
#include "arena/ArenaBlock.h"

#include <cstddef>

namespace arena {

std::string ArenaBlock::choiceLabel() const
{
    if (arena.longname.empty())
        return arena.map;
    return arena.map + " (" + arena.longname + ")";
}

std::string ArenaBlock::ignoredKeysNote() const
{
    if (ignoredKeys.empty())
        return {};
    std::string note = "Only map, longname and gametype are read: ";
    for (std::size_t i = 0; i < ignoredKeys.size(); ++i) {
        // Keys a, b and c join as "a, b and c"; two keys join with " and " alone.
        if (i > 0)
            note += i + 1 == ignoredKeys.size() ? " and " : ", ";
        note += ignoredKeys[i];
    }
    note += " in the block on line " + std::to_string(line) + (ignoredKeys.size() == 1 ? " was" : " were");
    note += " left out.";
    return note;
}

} // namespace arena
