#include "effects/EffectsCatalogue.h"

#include <vector>

#include "effects/EffectsTable.h"

namespace effects {

std::span<const std::string> EffectsCatalogue::CategoryNames()
{
    // The table keeps each category's files together, so a new name starts each category.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found;
        for (const EffectFile& row : kEffectFiles) {
            if (found.empty() || found.back() != row.category)
                found.emplace_back(row.category);
        }
        return found;
    }();
    return names;
}

std::optional<std::string> EffectsCatalogue::sListing(std::string_view category)
{
    std::optional<std::string> listing;
    for (const EffectFile& row : kEffectFiles) {
        if (row.category != category)
            continue;
        if (listing)
            listing->append("\r\n");
        else
            listing.emplace();
        listing->append(row.file);
    }
    return listing;
}

} // namespace effects
