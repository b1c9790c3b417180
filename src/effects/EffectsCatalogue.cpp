#include "effects/EffectsCatalogue.h"

#include <algorithm>
#include <vector>

#include "effects/EffectsTable.h"

namespace effects {

namespace {

// Names and listings side by side, built once so a lookup only copies.
struct Categories {
    std::vector<std::string> names;
    std::vector<std::string> listings;
};

Categories BuildCategories()
{
    Categories categories;
    for (const EffectFile& row : kEffectFiles) {
        if (categories.names.empty() || categories.names.back() != row.category) {
            categories.names.emplace_back(row.category);
            categories.listings.emplace_back();
        } else {
            categories.listings.back() += "\r\n";
        }
        categories.listings.back() += row.file;
    }
    return categories;
}

const Categories& TheCategories()
{
    static const Categories categories = BuildCategories();
    return categories;
}

} // namespace

std::span<const std::string> EffectsCatalogue::CategoryNames()
{
    return TheCategories().names;
}

std::optional<std::string> EffectsCatalogue::sListing(std::string_view category)
{
    const Categories& categories = TheCategories();
    const auto found = std::ranges::find(categories.names, category);
    if (found == categories.names.end()) {
        return std::nullopt;
    }
    return categories.listings[static_cast<std::size_t>(found - categories.names.begin())];
}

} // namespace effects
