#include "MapScriptExample.h"
#include "gsc/Parser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gsc::Diagnostic;
using gsc::Expression;
using gsc::ExpressionKind;
using gsc::Parser;
using gsc::ParseResult;
using gsc::Statement;
using gsc::StatementKind;

std::string withCrLf(std::string_view text)
{
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

std::string describe(const std::vector<Diagnostic>& errors)
{
    std::string text;
    for (const Diagnostic& d : errors)
        text += std::to_string(d.position.line) + ":" + std::to_string(d.position.column) + ": " + d.message +
                " [expected '" + d.expected + "', found '" + d.found + "']\n";
    return text;
}

// A stock map's main script as CoD shipped them: tabs, the load call first, the soldier settings after.
const char* const kStockCod = R"gsc(main()
{
	maps\mp\_load::main();

	game["allies"] = "american";
	game["axis"] = "german";
	game["attackers"] = "allies";
	game["defenders"] = "axis";
	game["american_soldiertype"] = "airborne";
	game["american_soldiervariation"] = "normal";
	game["german_soldiertype"] = "wehrmacht";
	game["german_soldiervariation"] = "normal";

	game["layoutimage"] = "mp_harbour";
}
)gsc";

// A CoD2 map's main script: exponential fog, an ambient sound, effects played in loops, localized names.
const char* const kCod2Main = R"gsc(// mp_dunecrest: the map's main script
#include maps\mp\_utility;
#using_animtree("multiplayer");

main()
{
	level._effect["dust"] = loadfx("fx/dust/dust_wind_leaves.efx");
	level._effect["smoke"]	= loadfx ("fx/smoke/ash_smoke.efx");
	maps\MP\_fx::loopfx("dust", (-1200, 850.5, 16), 0.4);
	maps\mp\_FX::loopFX("smoke", (.5, 5., -3), .7, (0, 0, 1));

	maps\mp\_load::main();

	setExpFog(0.0001, 0.55, 0.6, 0.55, 0);
	ambientPlay("ambient_france");

	game["allies"] = "british";
	game["axis"] = "german";
	game["attackers"] = "axis";
	game["defenders"] = "allies";
	game["british_soldiertype"] = "africa";
	game["german_soldiertype"] = "africa";
	game["layoutimage"] = "mp_dunecrest";
	game["hint"] = &"MP_DUNECREST_HINT";
	/* the flags below only matter
	   on a listen server */
	level.flagcount = 3;
}
)gsc";

// A custom script with helper functions in every statement form the game takes.
const char* const kCustomScript = R"gsc(#include maps\mp\_utility;

main()
{
	level.flags = [];
	level.fans = undefined;
	thread rotate_fans();
	level thread watch_players(1, "two");
	if (getCvar("scr_fog") == "")
		setCvar("scr_fog", "1");
	else if (getCvarInt("scr_fog") > 1 && !level.dark || level.night)
	{
		setCullFog(0, 8000, .5, .5, .5, 0);
	}
	else
		setExpFog(.0002, .5, .5, .5, 0);
	/#
	println("developer: fog set");
	#/
}

rotate_fans()
{
	fans = getEntArray("fan", "targetname");
	for (i = 0; i < fans.size; i++)
		fans[i] thread spin(360, 2.5);
	for (;;)
	{
		wait .05;
		if (!isDefined(level.spinning)) break;
		else continue;
	}
}

spin(angle, time)
{
	self endon("death");
	while (true)
	{
		self rotateYaw(angle, time);
		self waittill("rotatedone");
		waittillframeend;
	}
}

watch_players(first, second)
{
	count = 0;
	count += 2; count -= 1; count *= 3; count /= 2; count %= 5;
	count &= 7; count |= 8; count ^= 1;
	count++; count--; ++count; --count;
	callback = ::on_spawn;
	other = maps\mp\_utility::getPlayers;
	self [[callback]]();
	[[level.onSpawn]](first);
	self thread [[callback]](second);
	switch (level.gametype)
	{
	case "sd":
	case "re":
		level.limit = -1 * (count << 2) >> 1;
		break;
	case 5:
		return;
	default:
		level.limit = ~count & 15 | 2 ^ 3;
		break;
	}
	level.origin = (0, 0, 1) + self.origin * 2 - getEnt("a", "targetname").origin / 4 % 3;
	if (count != 2 && count >= 1 && count <= 9 && count < 10 && false == 0) {}
	;
	return level.players[level.players.size - 1];
}

on_spawn()
{
	wait(1);
	WAIT 0.5;
	If (self.health > 0) Self Notify("spawned");
}
)gsc";

struct Shape {
    const char* name;
    std::string source;
};

std::string inMain(const char* body)
{
    return std::string("main()\n{\n") + body + "\n}\n";
}

TEST(GscParser, AcceptsTheScriptsMappersShip)
{
    const std::vector<Shape> shapes = {
        {"stock CoD main", kStockCod},
        {"CoD2 main with exponential fog", kCod2Main},
        {"custom script with helpers", kCustomScript},
        {"the tool's untouched script", examples::untouchedWindowScript()},
        {"no space before the brackets", inMain("ambientPlay(\"x\");")},
        {"space before the brackets", inMain("ambientPlay (\"x\");")},
        {"upper-case path and name", inMain("MAPS\\MP\\_FX::LOOPFX(\"fire\", (1,2,3), 1);")},
        {"string escapes", inMain("iprintln(\"say \\\"hi\\\"\\n\\\\ \\t\");")},
        {"comment at the end without a line break", "main()\n{\n}\n// end"},
        {"block comment between tokens", "main(/* no arguments */)\n{\n\twait /* a short */ 1;\n}"},
        {"developer block at the top of a function", inMain("/# level.debug = 1; if (1) { thread f(); } #/")},
        {"empty function", "main(){}"},
        {"parameters", "spin( a,b , c ){}"},
        {"several includes", "#include maps\\mp\\_utility;\n#include common_scripts\\utility;\n#INCLUDE maps\\mp\\_load;\nmain(){}"},
        {"empty file", ""},
        {"blanks and comments only", " \t\r\n// nothing\n/* here */"},
        {"nested blocks", inMain("{ { ; } }")},
        {"indexing a call", inMain("x = getEntArray(\"a\", \"targetname\")[0].origin;")},
        {"method call on a call", inMain("getEnt(\"door\", \"targetname\") delete();")},
        {"method call with a path", inMain("self maps\\mp\\_utility::spawn(1);")},
        {"thread with a path", inMain("thread maps\\mp\\_fx::loopfx(\"a\", (0,0,0), 1);")},
        {"method call with a local reference", inMain("self ::spawn();")},
        {"negative numbers and unary chains", inMain("x = - -1; y = !!x; z = ~-x;")},
    };
    for (const Shape& shape : shapes) {
        for (bool crlf : {false, true}) {
            const std::string source = crlf ? withCrLf(shape.source) : shape.source;
            const ParseResult result = Parser::parse(source);
            EXPECT_TRUE(result.errors.empty()) << shape.name << (crlf ? " (CR LF)" : " (LF)") << ":\n"
                                               << describe(result.errors);
        }
    }
}

struct Broken {
    const char* name;
    std::string source;
    int line;
    int column;
    std::string message;
    std::string expected;
    std::string found;
};

TEST(GscParser, ReportsWhereAndWhyTheGameWouldRefuseAScript)
{
    const std::vector<Broken> cases = {
        {"missing closing quote", inMain("\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/tinybon.efx);"), 3, 33,
         "the string opened here is not closed before the end of the line", "\"", "\"fx/fire/tinybon.efx);"},
        {"missing closing quote, CR LF", withCrLf(inMain("\tambientPlay(\"wind);")), 3, 14,
         "the string opened here is not closed before the end of the line", "\"", "\"wind);"},
        {"missing closing bracket", inMain("\tsetCullFog(0, 6000, .32, .33, .40, 0;"), 3, 38,
         "missing \")\" after the arguments of \"setCullFog\"", ")", ";"},
        {"missing comma in a vector", inMain("\tmaps\\mp\\_fx::loopfx(\"fire\", (16 24 0), 0.6);"), 3, 33,
         "expected \",\" between the numbers of a vector, found \"24\"", ",", "24"},
        {"vector of two", inMain("\tmaps\\mp\\_fx::loopfx(\"fire\", (16, 24), 0.6);"), 3, 37,
         "a vector has three numbers, but this one ends after two", ",", ")"},
        {"missing comma between arguments", inMain("\tsetExpFog(.0002 .5, .5, .5, 0);"), 3, 17,
         "expected \",\" between the arguments of \"setExpFog\", found \".5\"", ",", ".5"},
        {"missing semicolon", inMain("\tmaps\\mp\\_load::main()\n\tgame[\"allies\"] = \"american\";"), 3, 23,
         "missing \";\" after the statement", ";", "game"},
        {"missing equals sign", inMain("\tgame[\"allies\"] \"american\";"), 3, 16,
         "expected \"=\" after game[\"allies\"], found \"american\"", "=", "\"american\""},
        {"unclosed brace", "main()\n{\n\tif (x)\n\t{\n\t\twait 1;\n}\n", 6, 2,
         "missing \"}\" to close the \"{\" of line 2 before the end of the file", "}", ""},
        {"unclosed developer block", inMain("/# level.debug = 1;"), 3, 20,
         "missing \"#/\" to close the \"/#\" of line 3 before \"}\"", "#/", "}"},
        {"missing bracket after if", inMain("\tif (level.x == 1 {\n\t\twait 1;\n\t}"), 3, 18,
         "missing \")\" after the condition of \"if\"", ")", "{"},
        {"else without if", inMain("\telse wait 1;"), 3, 2, "this \"else\" has no \"if\" before it", "", "else"},
        {"statement that does nothing", inMain("\tlevel.x;"), 3, 2,
         "this statement does nothing: a statement calls a function, sets a value with \"=\", or counts with "
         "\"++\" or \"--\"",
         "", "level"},
        {"value missing", inMain("\tx = ;"), 3, 6, "expected a value here, found \";\"", "", ";"},
        {"file ends in a call", "main()\n{\n\tf(", 3, 4, "the file ends where a value is needed", "", ""},
        {"unclosed comment", inMain("\t/* a note"), 3, 2,
         "the comment opened here with \"/*\" is never closed with \"*/\"", "*/", "/* a note\\x0A}\\x0A"},
        {"stray character", inMain("\tx = 1 @ 2;"), 3, 8,
         "the character \"@\" has no place in a script here: take it out", "", "@"},
        {"NUL byte", std::string("main()\n{\n\tx = 1;\n") + '\0' + "\n}\n", 4, 1,
         "the character \"\\x00\" has no place in a script here: take it out", "", "\\x00"},
        {"statement outside a function", "main(){}\nwait 1;", 2, 1,
         "expected a function, an #include or a #using_animtree line here, found \"wait\"", "", "wait"},
        {"include without a semicolon", "#include maps\\mp\\_utility\nmain(){}", 1, 26,
         "missing \";\" after the #include line", ";", "main"},
        {"function without a body", "main()\nwait 1;", 1, 7, "missing \"{\" to begin the body of \"main\"", "{", "wait"},
        {"keyword as a value", inMain("\tx = while;"), 3, 6, "expected a value here, found the word \"while\"", "",
         "while"},
        {"thread of a non-call", inMain("\tthread foo;"), 3, 12, "missing \"(\" after the function name \"foo\"", "(",
         ";"},
    };
    for (const Broken& c : cases) {
        const ParseResult result = Parser::parse(c.source);
        ASSERT_EQ(result.errors.size(), 1u) << c.name << ":\n" << describe(result.errors);
        const Diagnostic& d = result.errors[0];
        EXPECT_EQ(d.severity, gsc::Severity::Error) << c.name;
        EXPECT_EQ(d.position.line, c.line) << c.name;
        EXPECT_EQ(d.position.column, c.column) << c.name;
        EXPECT_EQ(d.message, c.message) << c.name;
        EXPECT_EQ(d.expected, c.expected) << c.name;
        EXPECT_EQ(d.found, c.found) << c.name;
    }
}

} // namespace
