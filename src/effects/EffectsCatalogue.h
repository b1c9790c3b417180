// The effects catalogue: category names and each category's listing text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace effects {

// A file name that holds the text looked for: its category, and its line in that category's listing.
struct EffectMatch {
    std::string_view category;
    std::size_t line;

    bool operator==(const EffectMatch&) const = default;
};

class EffectsCatalogue {
public:
    // The category names in catalogue order.
    static std::span<const std::string> CategoryNames();

    // The category's file names joined by CR LF; no value unless `category`
    // is a category name exactly, case and spaces included.
    static std::optional<std::string> sListing(std::string_view category);

    // Every listed file name that holds `part`, letters compared without regard to case, in
    // catalogue order; none for the empty text.
    static std::vector<EffectMatch> Find(std::string_view part);
};

} // namespace effects
