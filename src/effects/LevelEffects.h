// A level's effects as its effects script holds them: each effect file loaded once under an alias, and
// the places where a loaded alias plays, any number of each.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace effects {

// The statement of an opened effects script a row was read from; a row made since has none.
constexpr std::size_t kNewRow = static_cast<std::size_t>(-1);

// `level._effect["dust_wind"] = loadfx("fx/dust/dust_wind_brown.efx");`
struct EffectLoad {
    // Between its quotes, as written.
    std::string alias;
    std::string path;
    std::size_t statement = kNewRow;

    bool operator==(const EffectLoad&) const = default;
};

enum class Plays { Looping, Once };

// `maps\mp\_fx::loopfx("dust_wind", (2027,692,21), 0.3, (2027,692,31));`, or oneshotfx for an
// effect played once. The values stand as written: origin and second point with their parentheses.
struct EffectPlacement {
    std::string alias;
    std::string origin;
    std::string delay;
    // Sets the effect's direction; empty when not given.
    std::string secondPoint;
    Plays plays = Plays::Looping;
    std::size_t statement = kNewRow;

    bool operator==(const EffectPlacement&) const = default;
};

struct LevelEffects {
    std::vector<EffectLoad> loads;
    std::vector<EffectPlacement> placements;
    // The effect sounds and exploders of an opened script, as written; the tool changes none of them.
    std::vector<std::string> kept;

    bool operator==(const LevelEffects&) const = default;
};

} // namespace effects
