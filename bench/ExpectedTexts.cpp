// The texts the benchmarked makers must give: worked examples and a plain line-by-line display.
#include "ExpectedTexts.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace bench {

namespace {

std::string joinLines(std::initializer_list<std::string_view> lines)
{
    std::string text;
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

mapscript::mymapgsc untouchedWindowRecord()
{
    // The pick lists and the layout image box open empty, so only the boxes and labels with defaults count.
    using R = mapscript::mymapgsc;
    const std::pair<std::string R::*, std::string_view> fields[] = {
        {&R::sMain, "main()"},
        {&R::attackers, "allies"},
        {&R::defenders, "axis"},
        {&R::attackers1, "attackers"},
        {&R::defender1, "defenders"},
        {&R::axis, "german"},
        {&R::allies1, "allies"},
        {&R::axis1, "axis"},
        {&R::layoutimage, "layoutimage"},
        {&R::effect, "level._effect"},
        {&R::effect1, "level._effect"},
        {&R::loadfx, "= loadfx"},
        {&R::loadfx1, "= loadfx"},
        {&R::maps, "maps\\mp\\_fx::loopfx"},
        {&R::maps1, "maps\\mp\\_fx::loopfx"},
        {&R::alias, "[\"fire\"]"},
        {&R::alias1, "\"fire\","},
        {&R::alias2, "[\"smoke\"]"},
        {&R::alias3, "\"smoke\","},
        {&R::pathfx, "(\"fx/fire/tinybon.efx\");"},
        {&R::pathfx1, "(\"fx/smoke/ash_smoke.efx\");"},
        {&R::x, "16,"},
        {&R::x1, "16,"},
        {&R::y, "24,"},
        {&R::y2, "24,"},
        {&R::z, "0"},
        {&R::z3, "32"},
        {&R::waitT, ",0.6"},
        {&R::waitV, ",0.7"},
        {&R::sCF, "setCullFog"},
        {&R::a, "0,"},
        {&R::b, "6000,"},
        {&R::c, ".32,"},
        {&R::d, ".33,"},
        {&R::e, ".40,"},
        {&R::f, "0"},
        {&R::mp, "ambientPlay"},
        {&R::mMP, "maps\\mp\\_load::main();"},
    };
    R r;
    for (const auto& [field, text] : fields)
        r.*field = text;
    return r;
}

std::string untouchedWindowScript()
{
    return joinLines({
        "main()",
        "{",
        " ",
        " level._effect[\"fire\"]= loadfx(\"fx/fire/tinybon.efx\");",
        " maps\\mp\\_fx::loopfx(\"fire\", (16, 24, 0),0.6);",
        " level._effect[\"smoke\"]= loadfx(\"fx/smoke/ash_smoke.efx\");",
        " maps\\mp\\_fx::loopfx(\"smoke\", (16, 24, 32),0.7);",
        "",
        "",
        " setCullFog(0, 6000, .32, .33, .40, 0);",
        " ambientPlay (\"\");",
        "",
        "",
        " maps\\mp\\_load::main();",
        "",
        "",
        " game[\"allies\"] = \"\";",
        " game[\"axis\"] = \"german\";",
        " game[\"attackers\"] = \"allies\";",
        " game[\"defenders\"] = \"axis\";",
        "",
        "",
        " game[\"\"] = \"\";",
        " game[\"\"] = \"\";",
        " game[\"\"] = \"\";",
        " game[\"\"] = \"\";",
        "",
        " game[\"layoutimage\"] = \"\";",
        "",
        "",
        " }",
    });
}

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
    const auto line = [&text](std::string_view label, const std::string& value) {
        text += "\r\n";
        text += label;
        text += value;
    };
    if (!row.leadLabel.empty())
        line(row.leadLabel, s.*row.leadField);
    line("Northyaw -> ", s.northyaw);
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
    line("", s.oChar2);
    return text;
}

} // namespace bench
