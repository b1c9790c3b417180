// The built-in list of effect files, one row per file, grouped by category.
#pragma once

#include <array>
#include <string_view>

namespace effects {

struct EffectFile {
    std::string_view category;
    std::string_view file;
};

// Categories stand in catalogue order, each one's files together and in listing order.
extern const std::array<EffectFile, 351> kEffectFiles;

} // namespace effects
