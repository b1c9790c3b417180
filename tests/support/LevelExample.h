// A CoD2-shaped level of the tests' own: its main script, which calls its effects script first, and
// that effects script, with several loads, many placements, an effect sound, an exploder, comments and
// a placement commented out.
#pragma once

#include <string>

namespace examples {

// `mp_dunes.gsc`, LF line breaks and tabs as mappers' editors write them.
inline std::string dunesMainScript()
{
    return "// Dunes, a desert town\n"
           "main()\n"
           "{\n"
           "\tmaps\\mp\\mp_dunes_fx::main();\n"
           "\tmaps\\mp\\_load::main();\n"
           "\n"
           "\tsetExpFog(0.0001, 0.55, 0.6, 0.55, 0);\n"
           "\tambientPlay(\"ambient_mp_dunes\");\n"
           "\n"
           "\tgame[\"allies\"] = \"british\";\n"
           "\tgame[\"axis\"] = \"german\";\n"
           "\tgame[\"attackers\"] = \"allies\";\n"
           "\tgame[\"defenders\"] = \"axis\";\n"
           "\tgame[\"british_soldiertype\"] = \"africa\";\n"
           "\tgame[\"german_soldiertype\"] = \"africa\";\n"
           "}\n";
}

// `mp_dunes_fx.gsc`: CR LF line breaks, as the game's own effects scripts have them.
inline std::string dunesEffectsScript()
{
    return "// Effects of Dunes\r\n"
           "main()\r\n"
           "{\r\n"
           "\tprecache();\r\n"
           "\tplace();\r\n"
           "}\r\n"
           "\r\n"
           "precache()\r\n"
           "{\r\n"
           "\tlevel._effect[\"dust_wind\"] = loadfx (\"fx/dust/dust_wind_brown.efx\");\r\n"
           "\tlevel._effect[\"smoke\"]\t= loadfx(\"fx/smoke/thin_light_smoke_M.efx\"); // by the well\r\n"
           "\tlevel._effect[\"flies\"] = loadfx(\"fx/misc/insects_carcass_flies.efx\");\r\n"
           "}\r\n"
           "\r\n"
           "place()\r\n"
           "{\r\n"
           "\t// the market\r\n"
           "\tmaps\\mp\\_fx::loopfx(\"dust_wind\", (2027,692,21), 0.3, (2027,692,31));\r\n"
           "\tmaps\\mp\\_fx::loopfx(\"dust_wind\", (1650,-320,8), 0.3, (1650,-320,18));\r\n"
           "\tmaps\\mp\\_fx::loopfx(\"dust_wind\", (-412.5, 96, 0), 0.4);\r\n"
           "//\tmaps\\mp\\_fx::loopfx(\"dust_wind\", (0,0,0), 0.3, (0,0,10));\r\n"
           "\tmaps\\mp\\_fx::loopfx(\"smoke\", (300,40,64), 1, (300,40,74));\r\n"
           "\tmaps\\mp\\_fx::oneshotfx(\"flies\", (88,-1200,2), 5);\r\n"
           "\tmaps\\mp\\_fx::loopfx(\"smoke\", (310,44,64), 1, (310,44,74));\r\n"
           "\tmaps\\mp\\_fx::soundfx(\"wind_loop\", (2000,700,60));\r\n"
           "\tmaps\\mp\\_fx::exploderfx(3, \"smoke\", (12,12,12));\r\n"
           "\tif (getcvar(\"fx\") != \"0\")\r\n"
           "\t\tmaps\\mp\\_fx::loopfx(\"flies\", (90,-1190,2), 2);\r\n"
           "}\r\n";
}

} // namespace examples
