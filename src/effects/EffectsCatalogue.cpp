/*
 * Answers from the built-in effect table by walking its rows in order. The listing text and the
 * line numbers of the matches rest on the same row order, so a match's line points at that very
 * file in its category's listing.
 */
#include "effects/EffectsCatalogue.h"

#include "text/Ascii.h"

#include <algorithm>

#include "effects/EffectsTable.h"

namespace effects {

std::span<const std::string> EffectsCatalogue::CategoryNames()
{
    // The table keeps each category's files together, so a new name starts each category.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> found;
        for (const EffectFile& row : kEffectFiles) {
            // Only the last name found is compared, which is enough while a category's rows stay
            // together; split in two, it would be named twice.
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

std::vector<EffectMatch> EffectsCatalogue::Find(std::string_view part)
{
    const auto sameLetter = [](char a, char b) { return text::lower(a) == text::lower(b); };
    std::vector<EffectMatch> matches;
    if (part.empty())
        return matches;
    std::string_view category;
    std::size_t line = 0;
    for (const EffectFile& row : kEffectFiles) {
        line = row.category == category ? line + 1 : 0;
        category = row.category;
        if (std::search(row.file.begin(), row.file.end(), part.begin(), part.end(), sameLetter) != row.file.end())
            matches.push_back({row.category, line});
    }
    return matches;
}

} // namespace effects
