// Where the stock CoD2 scripts load the catalogue's effect files from: `dust_wind_brown.efx` is
// loaded as `fx/dust/dust_wind_brown.efx`.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace gsc {

struct StockEffectPath {
    std::string_view category;
    std::string_view effect;
    // As the stock scripts spell it, with forward slashes.
    std::string_view path;
    // How many loadfx calls of the stock scripts name it.
    int loads;
};

class StockEffectPaths {
public:
    // One row for each effect file a stock script loads, in the catalogue's order.
    static std::span<const StockEffectPath> rows();

    // The path the stock scripts load a catalogue file name from, the name compared exactly; none for
    // a file no stock script loads.
    static std::optional<std::string_view> pathOf(std::string_view effect);

    // Whether a loadfx path is one of the stock paths, as the game compares paths: letters in any case,
    // `\` for `/`.
    static bool isStock(std::string_view path);
};

} // namespace gsc
