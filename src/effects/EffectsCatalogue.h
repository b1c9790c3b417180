// The effects catalogue: category names and each category's listing text.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace effects {

class EffectsCatalogue {
public:
    // The category names in catalogue order.
    static std::span<const std::string> CategoryNames();

    // The category's file names joined by CR LF; no value unless `category`
    // is a category name exactly, case and spaces included.
    static std::optional<std::string> sListing(std::string_view category);
};

} // namespace effects
