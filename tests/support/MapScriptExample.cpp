#include "MapScriptExample.h"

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
    mapscript::mymapgsc r = windowFixedTexts();
    r.sMain = "main()";
    r.alias = "[\"fire\"]";
    r.alias1 = "\"fire\",";
    r.alias2 = "[\"smoke\"]";
    r.alias3 = "\"smoke\",";
    r.pathfx = "(\"fx/fire/tinybon.efx\");";
    r.pathfx1 = "(\"fx/smoke/ash_smoke.efx\");";
    r.x = "16,";
    r.y = "24,";
    r.z = "0";
    r.waitT = ",0.6";
    r.x1 = "16,";
    r.y2 = "24,";
    r.z3 = "32";
    r.waitV = ",0.7";
    r.a = "0,";
    r.b = "6000,";
    r.c = ".32,";
    r.d = ".33,";
    r.e = ".40,";
    r.f = "0";
    return r;
}

const std::vector<std::string>& untouchedWindowLines()
{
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

} // namespace examples
