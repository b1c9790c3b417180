// The texts the benchmarked makers must give: worked examples and a plain line-by-line display.
#include "ExpectedTexts.h"

#include <initializer_list>
#include <string_view>

namespace bench {

namespace {

// The separator goes before each line but the first, so the text neither begins nor ends with CR
// LF: {"a", "b"} gives "a\r\nb".
std::string joinLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    // A flag rather than a test for empty text, since an empty first line must still be followed
    // by its CR LF.
    bool first = true;
    for (std::string_view line : lines) {
        if (!first)
            text += "\r\n";
        text += line;
        first = false;
    }
    return text;
}

} // namespace

arena::Arena toujaneArena()
{
    arena::Arena a;
    a.map = "mp_toujane";
    a.longname = "Toujane";
    a.gametype = "tdm dm";
    return a;
}

std::string toujaneArenaText()
{
    return joinLines({"{", "map \"mp_toujane\"", "longname \"Toujane\"", "gametype \"tdm dm\"", "}"});
}

std::string miscEffectsListing()
{
    // The order is part of the expected text and is not alphabetical: "cloud_finger_trail.efx"
    // stands before "bunker_cavein_duhoc.efx". Sorting the names would change the result.
    return joinLines({
        "cliff_dust_rocks_duhoc.efx", "cloth_hit.efx", "cloth_hit_daylight.efx", "cloud_finger_trail.efx",
        "bunker_cavein_duhoc.efx", "coolaidmanbrick.efx", "dark_smoke_trail.efx", "cruisader_flash.efx",
        "default_explosion.efx", "default_hit.efx", "default_hit_night.efx", "distant_grain.efx",
        "exp_pack_buildingwindow.efx", "exp_pack_doorbreach.efx", "exp_pack_hallway.efx", "drifting.efx",
        "med_oil_fire.efx", "mega_gravel.efx", "lighthaze_decoytown.efx", "missing_fx.efx",
        "plane_big_flash.efx", "pschreck_dirt_crossroads.efx", "piano_impact.efx",
        "matmata_plane_explosion.efx", "standardflashview.efx", "standardflashworld.efx",
        "spitfire_bomb_dirt.efx", "nebelwerfer_trail.efx", "sandbag_explosion.efx", "tincan_bounce.efx",
    });
}

std::string worldspawnDisplay(const worldspawn::MapRow& row)
{
    const worldspawn::SettingsClass& s = row.settings;
    std::string text = s.oChar;
    // Puts the CR LF in front of each line, so oChar opens the text bare and nothing follows the
    // last value.
    const auto line = [&text](std::string_view label, const std::string& value) {
        text += "\r\n";
        text += label;
        text += value;
    };
    // leadField is a pointer to a member of the settings, followed only when the row has a lead
    // label.
    if (!row.leadLabel.empty())
        line(row.leadLabel, s.*row.leadField);
    line("Northyaw -> ", s.northyaw);
    // No blank follows this arrow, nor those of spawnflags and origin, while "ambient -> " has
    // one. The difference is part of the text.
    if (row.contrastgainLine)
        line("-contrastgain ->", s.contrastgain);
    line("_color -> ", s.color);
    line("ambient -> ", s.Ambient);
    line("sundiffusecolor -> ", s.sundiffusecolor);
    line("diffusefraction -> ", s.diffusefraction);
    line("classname -> ", s.classname);
    line("sundirection -> ", s.sundirection);
    line("suncolor -> ", s.suncolor);
    line("sunlight -> ", s.sunlight);
    if (row.spawnflagsLine)
        line("spawnflags ->", s.spawnflags);
    if (row.originLine)
        line("origin ->", s.origin);
    // The empty label leaves oChar2 alone on the last line; its CR LF is written even when the
    // value is empty.
    line("", s.oChar2);
    return text;
}

} // namespace bench
