/*
 * Supplies map script records and the script lines that go with them. The records build on one
 * another: windowFixedTexts() gives the base, untouchedWindowRecord() adds the typed texts and
 * pickListsUsedRecord() adds the picks to that. The script side stands apart:
 * untouchedWindowLines() spells its lines out as literals instead of composing them from a record,
 * so a changed text has to be changed on both sides.
 */
#include "MapScriptExample.h"

#include <utility>

namespace examples {

mapscript::mymapgsc windowFixedTexts()
{
    mapscript::mymapgsc r;
    r.attackers = "allies";
    r.defenders = "axis";
    r.attackers1 = "attackers";
    r.defender1 = "defenders";
    r.axis = "german";
    r.allies1 = "allies";
    r.axis1 = "axis";
    r.layoutimage = "layoutimage";
    // The pieces stand end to end in the script: level._effect, ["fire"], = loadfx and
    // ("fx/fire/tinybon.efx"); give the first effect line, with no space before the equals sign.
    r.effect = r.effect1 = "level._effect";
    r.loadfx = r.loadfx1 = "= loadfx";
    r.maps = r.maps1 = "maps\\mp\\_fx::loopfx";
    r.sCF = "setCullFog";
    r.mp = "ambientPlay";
    r.mMP = "maps\\mp\\_load::main();";
    return r;
}

mapscript::mymapgsc untouchedWindowRecord()
{
    using mapscript::mymapgsc;
    // What the window's text boxes hold when it opens.
    // clang-format off
    const std::pair<std::string mymapgsc::*, const char*> typed[] = {
        {&mymapgsc::sMain,   "main()"},
        {&mymapgsc::alias,   "[\"fire\"]"},
        {&mymapgsc::alias1,  "\"fire\","},
        {&mymapgsc::alias2,  "[\"smoke\"]"},
        {&mymapgsc::alias3,  "\"smoke\","},
        {&mymapgsc::pathfx,  "(\"fx/fire/tinybon.efx\");"},
        {&mymapgsc::pathfx1, "(\"fx/smoke/ash_smoke.efx\");"},
        {&mymapgsc::x,       "16,"},
        {&mymapgsc::y,       "24,"},
        {&mymapgsc::z,       "0"},
        {&mymapgsc::waitT,   ",0.6"},
        {&mymapgsc::x1,      "16,"},
        {&mymapgsc::y2,      "24,"},
        {&mymapgsc::z3,      "32"},
        {&mymapgsc::waitV,   ",0.7"},
        {&mymapgsc::a,       "0,"},
        {&mymapgsc::b,       "6000,"},
        {&mymapgsc::c,       ".32,"},
        {&mymapgsc::d,       ".33,"},
        {&mymapgsc::e,       ".40,"},
        {&mymapgsc::f,       "0"},
    };
    // clang-format on
    mymapgsc r = windowFixedTexts();
    // Each entry pairs a pointer to a string member with its text. None of these fields is also
    // set by windowFixedTexts(), so nothing is overwritten.
    for (const auto& [field, text] : typed)
        r.*field = text;
    return r;
}

const std::vector<std::string>& untouchedWindowLines()
{
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid.
    static const std::vector<std::string> lines = {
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
    };
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The break goes before each line but the first: 31 lines get 30 breaks, and an empty list
        // gives an empty text.
        if (i > 0)
            text += "\r\n";
        text += lines[i];
    }
    return text;
}

std::string untouchedWindowScript()
{
    return joinLines(untouchedWindowLines());
}

mapscript::mymapgsc pickListsUsedRecord()
{
    // The fields set below are still empty in the untouched record, so the picks replace no text.
    mapscript::mymapgsc r = untouchedWindowRecord();
    r.Ambient = "ambient_mp_harbor";
    r.allies = "american";
    r.soldierT = "american_soldiertype";
    r.division = "airborne";
    r.soldierV = "american_soldiervariation";
    r.weather = "normal";
    r.germanT = "german_soldiertype";
    r.germanD = "wehrmacht";
    r.germanV = "german_soldiervariation";
    r.germanW = "normal";
    r.layout1 = "loadscreen_mp_harbor";
    return r;
}

} // namespace examples
