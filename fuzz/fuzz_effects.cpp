// Fuzz target for the effects catalogue: any asked-for name against the lookup and the listing texts.
#include "effects/EffectsCatalogue.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Invariant.h"
#include "effects/EffectsTable.h"

using effects::EffectsCatalogue;
using fuzz::check;

// Looks the input up as a category name and rebuilds the answer from two other sources: the
// category names decide whether a listing should exist, and the table's rows decide what it should
// say. An input that names no category ends there. A listing is then also split at its line
// breaks, so that each name is checked by itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view asked(reinterpret_cast<const char*>(data), size);
    const std::optional<std::string> listing = EffectsCatalogue::sListing(asked);

    bool known = false;
    for (const std::string& name : EffectsCatalogue::CategoryNames())
        known = known || name == asked;
    check(listing.has_value() == known, "a listing exists exactly for the category names, matched exactly");
    if (!listing)
        return 0;

    // The listing rebuilt straight from the table's rows, independent of how the catalogue indexes them.
    std::string expected;
    for (const effects::EffectFile& row : effects::kEffectFiles) {
        if (row.category != asked)
            continue;
        // An empty text means no row has matched yet, so the break goes before each file but the
        // first.
        if (!expected.empty())
            expected += "\r\n";
        expected += row.file;
    }
    check(*listing == expected, "a listing is its category's files in table order, CR LF between them");

    const std::string_view text = *listing;
    check(!text.starts_with("\r\n") && !text.ends_with("\r\n"),
          "no line break before the first or after the last name");
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        const std::string_view name = text.substr(start, end == std::string_view::npos ? end : end - start);
        // An empty listing would still give one empty name here, so every category needs at least
        // one file. The size test also refuses a bare ".efx".
        check(name.size() > 4 && name.ends_with(".efx"), "every listed name is a file name ending \".efx\"");
        check(name.find_first_of("\r\n") == std::string_view::npos, "a listed name holds no CR or LF");
        if (end == std::string_view::npos)
            break;
        start = end + 2;
    }
    return 0;
}
