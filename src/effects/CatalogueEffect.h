// An effect of the catalogue taken into the level: its alias from its name, its full path, and its load.
#pragma once

#include "effects/LevelEffects.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace effects {

class CatalogueEffect {
public:
    // `dust_wind_brown` for `dust_wind_brown.efx`; a character a script name cannot hold becomes `_`.
    static std::string aliasOf(std::string_view fileName);
    // Where the stock scripts load it from (`fx/dust/dust_wind_brown.efx`), or, for one they do not
    // load, the file name in `folder` (`fx/misc` gives `fx/misc/name.efx`), the catalogue's name kept.
    static std::string pathOf(std::string_view fileName, std::string_view folder);
    // The row of the level's load of that path (letters in any case, either slash), if it has one.
    static std::optional<std::size_t> rowOf(const LevelEffects& effects, std::string_view path);
    // A new load of the effect, its alias made unique among the level's with `_2`, `_3`...
    static EffectLoad newLoad(const LevelEffects& effects, std::string_view fileName, std::string_view folder);
    // The load of the effect: the one the level has already, or a new one at the end. The load's row.
    static std::size_t take(LevelEffects& effects, std::string_view fileName, std::string_view folder);
};

} // namespace effects
