// The worldspawn settings table of the stock maps and their display texts.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "worldspawn/SettingsClass.h"

namespace worldspawn {

struct MapRow {
    std::string name;
    SettingsClass settings;
    // The lead line shows `leadField` under the row's own label; an empty
    // label means the row has no lead line.
    std::string leadLabel;
    std::string SettingsClass::*leadField = nullptr;
    bool contrastgainLine = false;
    bool spawnflagsLine = false;
    bool originLine = false;
};

class WorldspawnTable {
public:
    // The 40 rows, MP maps then SP maps, in lookup order.
    static std::span<const MapRow> Rows();

    // The first row named exactly `map`, or nullptr.
    static const MapRow* FindMap(std::string_view map);

    // The row's lines, each a label followed by its value, joined by CR LF.
    static std::string sDisplay(const MapRow& row);

    // What a look-up of a name no row has tells the mapper, such as
    // "mp_harbor is not one of the 40 stock maps".
    static std::string sMissNote(std::string_view map);
};

} // namespace worldspawn
