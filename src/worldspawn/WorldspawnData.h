// The stock maps' worldspawn values and extra display lines, as constant rows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "worldspawn/SettingsClass.h"

namespace worldspawn {

// Which fixed-label lines a map adds to its display.
namespace extra {
inline constexpr unsigned none = 0;
inline constexpr unsigned contrastgain = 1U << 0U;
inline constexpr unsigned spawnflags = 1U << 1U;
inline constexpr unsigned origin = 1U << 2U;
} // namespace extra

// The values of the lines every map shows.
struct MapValues {
    std::string_view map;
    std::string_view northyaw;
    std::string_view color;
    std::string_view Ambient;
    std::string_view sundiffusecolor;
    std::string_view diffusefraction;
    std::string_view sundirection;
    std::string_view suncolor;
    std::string_view sunlight;
    unsigned extraLines;
};

// A value for one of a map's optional fields. An entry with a label is the
// map's lead line; without one, the field shows on its fixed-label line.
struct ExtraValue {
    std::string_view map;
    std::string_view leadLabel;
    std::string SettingsClass::*field;
    std::string_view value;
};

// MP maps first, then SP maps, each group in name order.
extern const std::array<MapValues, 40> kMapValues;
extern const std::array<ExtraValue, 11> kExtraValues;

} // namespace worldspawn
