// Fuzz target for the worldspawn table: any asked-for map name against the lookup and the display texts.
#include "worldspawn/WorldspawnTable.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Invariant.h"

using fuzz::check;
using fuzz::lineBreaks;
using worldspawn::MapRow;
using worldspawn::WorldspawnTable;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view asked(reinterpret_cast<const char*>(data), size);
    const MapRow* found = WorldspawnTable::FindMap(asked);

    // A plain scan from the top serves as the reference. Addresses are compared, not names, so if
    // two rows shared a name, a lookup returning the second would fail; with no match both
    // pointers must be null.
    const MapRow* first = nullptr;
    for (const MapRow& row : WorldspawnTable::Rows()) {
        if (row.name == asked) {
            first = &row;
            break;
        }
    }
    check(found == first, "FindMap gives the first row named exactly so, or none");
    if (!found)
        return 0;

    const std::string display = WorldspawnTable::sDisplay(*found);
    check(display.starts_with("{\r\n"), "a display opens with \"{\" and CR LF");
    check(display.ends_with("\r\n}"), "a display closes with CR LF and \"}\"");
    // The closing brace has no break after it, so there is one more line than breaks: a row with
    // leadLabel and originLine set has 2 extras, 13 lines and 12 breaks.
    const std::size_t lines = lineBreaks(display) + 1;
    const std::size_t extras = (found->leadLabel.empty() ? 0 : 1) + (found->contrastgainLine ? 1 : 0)
                               + (found->spawnflagsLine ? 1 : 0) + (found->originLine ? 1 : 0);
    check(lines == 11 + extras, "a display has 11 lines plus one per extra line of its row");
    // Four extras would make 15 lines, so this bound also holds each row to two of them at most.
    check(lines >= 11 && lines <= 13, "a display has 11 to 13 lines");
    check(display.size() >= 187 && display.size() <= 263, "a display is 187 to 263 characters long");
    return 0;
}
