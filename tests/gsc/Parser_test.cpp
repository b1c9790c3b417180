/*
 * Feeds scripts to gsc::Parser and gsc::Lexer and checks the errors, warnings, casts and tree that
 * come back. Seven fixture scripts are shared: they must read without errors, their trees are
 * examined, and two tests edit them token by token, once to break them and once to change nothing
 * that matters. Broken scripts are written out with the exact place and wording expected. Several
 * tests read the same text through the overload taking a ScriptWarnings as well, which must report
 * the same errors. The rest use very large or deep inputs to hold the reader to its limits on
 * errors, nesting, statement size, stack and time.
 */
#include "LineBreaks.h"
#include "MapScriptExample.h"
#include "gsc/Lexer.h"
#include "gsc/Parser.h"
#include "gsc/ScriptWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <pthread.h>
#endif

namespace {

using gsc::Diagnostic;
using gsc::Expression;
using gsc::ExpressionKind;
using gsc::Parser;
using gsc::ParseResult;
using gsc::Statement;
using gsc::StatementKind;

// Adds what was expected and what was found to each error, so a failing test shows the whole
// report. An empty list gives an empty string, which some tests compare with "" to say that
// nothing was wrong.
std::string describe(const std::vector<Diagnostic>& errors)
{
    std::string text;
    for (const Diagnostic& d : errors)
        text += std::to_string(d.position.line) + ":" + std::to_string(d.position.column) + ": " + d.message
                + " [expected '" + d.expected + "', found '" + d.found + "']\n";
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

// Every construct of the games' language beyond the map scripts': animations, casts, developer
// functions, do-while, left-out arguments, ?:, the other number forms and operators.
const char* const kWholeLanguage = R"gsc(#include maps\mp\_utility;
#using_animtree("generic_human");

/#
skipmission()
{
	level.skip = true;
}
#/

main()
{
	self UseAnimTree(#animtree);
	self setanimknobrestart(, level.scr_anim["willyjeep"]["wheel_idle"][0]);
	PlayTransitionAnimation(%stand_alert2aim, "stand", "stop", 1);
	pauseUntilTime = gettime() + (int)duration * 1000;
	wait ((float)crossblendTime) / 2;
	setExpFog(0.0001, (float)r/(float)255, 0.5, 0.5, 0);
	i = 0;
	do
	{
		i++;
	} while (i < 10);
	level.side = isDefined(level.side) ? level.side : "allies";
	level.mask = 0x10 | 1e3;
	level.mask <<= 2;
	level.mask >>= 1;
	breakpoint;
	waittillframeend;
	getent("door", "targetname") delete();
	self thread [[level.onSpawn]](1);
	level notify("started");
};
)gsc";

// A gametype script: the callbacks set as references and called through pointers, fall-through cases,
// endless loops with continue and break, arrays grown by their size, bit operators on the damage flags.
const char* const kGametype = R"gsc(/*
	Team deathmatch, with the callbacks the game calls
*/
#include maps\mp\gametypes\_teams_util;

main()
{
	level.callbackStartGameType = ::Callback_StartGameType;
	level.callbackPlayerConnect = ::Callback_PlayerConnect;
	maps\mp\gametypes\_callbacksetup::SetupCallbacks();
	level.spawnfunc = maps\mp\gametypes\_teams_util::spawn_player;
	allowed[0] = "tdm";
	maps\mp\gametypes\_gameobjects::main(allowed);
}

Callback_StartGameType()
{
	if(!isDefined(game["gamestarted"]))
	{
		switch(game["allies"])
		{
		case "american":
			game["allies_model"] = "american";
		case "british":
			game["allied_voice"] = "UK";
			break;
		default:
			game["allied_voice"] = "US";
		}
		precacheString(&"MP_TIME_TILL_SPAWN");
	}
	if(getCvar("scr_tdm_timelimit") == "")
		setCvar("scr_tdm_timelimit", "30");
	thread startGame();
}

Callback_PlayerConnect()
{
	self endon("disconnect");
	self waittill("begin");
	iprintln(&"MP_CONNECTED", self);
	[[level.callbackPlayerSpawned]]();
	self thread [[level.spawnfunc]](self.pers["team"], 1);
	for(;;)
	{
		self waittill("menuresponse", menu, response);
		if(response == "autoassign")
		{
			numonteam["allies"] = 0;
			players = getentarray("player", "classname");
			for(i = 0; i < players.size; i++)
			{
				if(!isDefined(players[i].pers["team"]) || players[i] == self)
					continue;
				numonteam[players[i].pers["team"]]++;
			}
			response = randomInt(2) ? "allies" : "axis";
		}
		else if(response == "weapon")
			break;
		self.pers["team"] = response;
		self notify("end_respawn");
	}
}

Callback_PlayerDamage(eAttacker, iDamage, iDFlags, vDir)
{
	if(iDFlags & 2 && !(iDFlags & 4))
		iDamage = iDamage * 0.5;
	iDFlags |= 8;
	iDFlags = iDFlags & ~1 ^ 16;
	self.health -= iDamage;
	vDir = vectorNormalize(vDir) * -1;
	self finishPlayerDamage(eAttacker, iDamage, iDFlags, vDir);
	/#
	if(getCvarInt("g_debugDamage"))
		println("client:" + self getEntityNumber() + " damage:" + iDamage);
	#/
}

startGame()
{
	level.starttime = getTime();
	while(1)
	{
		wait (0.05);
		waittillframeend;
		level notify("update_teamscore_hud");
		if(level.mapended)
			return;
	}
}
)gsc";

// An animation script as CoD and UO wrote them: the tree, animations as arguments and array values,
// casts, a developer function, a call on what a call returns.
const char* const kAnimscript = R"gsc(#using_animtree("generic_human");

main()
{
	self endon("killanimscript");
	self UseAnimTree(#animtree);
	self setanimknobrestart(, level.scr_anim["guard"]["idle"][0]);
	self setflaggedanimknoball("idleanim", %stand_alert_1, %body, 1, .3, 1);
	self animscripts\shared::DoNoteTracks("idleanim");
	anims = [];
	anims[anims.size] = %stand_alert_1;
	anims[anims.size] = %stand_alert_2;
	wait ((float)self.blendTime) / 2;
	pauseUntil = gettime() + (int)(self.duration * 1000);
	do
	{
		self waittillmatch("idleanim", "end");
		count--;
	} while(count > 0);
	getent("guard_door", "targetname") delete();
	self thread animscripts\combat_say::specific_combat("flankleft");
}

/#
debug_idle()
{
	for(;;)
	{
		line(self.origin, self.origin + (0, 0, 64), (1, 0, 0));
		wait 0.05;
	}
}
#/
)gsc";

// A level script: animations kept in level.scr_anim, threads of a path, a door's entity handed on.
const char* const kLevelScript = R"gsc(#include maps\_utility;
#using_animtree("generic_human");

main()
{
	maps\_load::main();
	level.scr_anim["sergeant"]["idle"][0] = %stand_alert_1;
	level.scr_anim["sergeant"]["wave"] = %stand_wave;
	level.scr_animtree["sergeant"] = #animtree;
	thread maps\_fx::loopfx("fire", (-120, 85.5, 16), 0.6, (0, 0, 1));
	thread door_think(getent("door", "targetname"));
	level waittill("objective_done");
	level thread maps\_utility::autosave(1);
}

door_think(door)
{
	trigger = getent(door.target, "targetname");
	trigger waittill("trigger");
	door rotateyaw(-90, 1.5, 0.5, 0.5);
	door playsound("door_open");
	level.text = "the \"door\" \\ opened";
	objective_add(1, "active", &"LEVEL_OBJ_DOOR", getent("door", "targetname").origin);
	level notify("objective_done");
}
)gsc";

// A script that must be read without errors, with the name shown when it is not.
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
    // Many of these sit next to something that is refused. `(int) + 1` uses a variable called int
    // and is no cast, `%` is a remainder after a value but starts an animation name where a value
    // is due, and an argument may be left out at the start or in the middle. A call on the line
    // after an unfinished call is accepted too, as a method call on its result; a later test
    // checks that it is at least warned about.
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
        {"several includes",
         "#include maps\\mp\\_utility;\n#include common_scripts\\utility;\n#INCLUDE maps\\mp\\_load;\nmain(){}"},
        {"empty file", ""},
        {"blanks and comments only", " \t\r\n// nothing\n/* here */"},
        {"nested blocks", inMain("{ { ; } }")},
        {"indexing a call", inMain("x = getEntArray(\"a\", \"targetname\")[0].origin;")},
        {"method call on a call", inMain("getEnt(\"door\", \"targetname\") delete();")},
        {"method call with a path", inMain("self maps\\mp\\_utility::spawn(1);")},
        {"thread with a path", inMain("thread maps\\mp\\_fx::loopfx(\"a\", (0,0,0), 1);")},
        {"method call with a local reference", inMain("self ::spawn();")},
        {"negative numbers and unary chains", inMain("x = - -1; y = !!x; z = ~-x;")},
        {"the whole language", kWholeLanguage},
        {"gametype callbacks", kGametype},
        {"animation script", kAnimscript},
        {"level script", kLevelScript},
        {"animation reference", inMain("PlayTransitionAnimation(%stand_alert2aim, \"stand\", \"stop\", 1);")},
        {"animation tree", inMain("self UseAnimTree(#animtree);")},
        {"cast of a bracketed value", inMain("pauseUntilTime = gettime() + (int) (duration * 1000);")},
        {"cast in brackets", inMain("wait ((float)crossblendTime) / 2;")},
        {"casts in arguments", inMain("setExpFog(0.0001, (float)r/(float)255, 0, 0, 0);")},
        {"a variable named int in brackets", inMain("x = (int) + 1;")},
        {"developer block around functions", "/#\nskipmission()\n{\n\tlevel.skip = 1;\n}\n#/\nmain()\n{\n}\n"},
        {"do while", inMain("do { i++; } while (i < 10);")},
        {"left-out first argument", inMain("self setanimknobrestart(, level.scr_anim[\"jeep\"][num]);")},
        {"left-out middle argument", inMain("f(1, , 3);")},
        {"conditional value", inMain("x = a ? b : c ? d : e; y = (a ? 1 : 2) + 3;")},
        {"breakpoint", inMain("breakpoint;")},
        {"number forms", inMain("x = 1e3 + 1.5e-3 + 2E+2 + 0x10 + 0XfF;")},
        {"compound shifts", inMain("x <<= 2; x >>= 1;")},
        {"semicolon after a function", "main()\n{\n};\nspawn(){};"},
        {"method call on a call's result", inMain("f() g(); getent(\"x\", \"targetname\") delete();")},
        {"calls on the next line", inMain("maps\\mp\\_load::main()\n\tambientPlay(\"ambient_france\");")},
        {"pointer call with thread", inMain("self thread [[level.onSpawn]](1); thread [[f]]();")},
        {"waits", inMain("wait 1; wait(0.05); wait level.delay * 2;")},
        {"pointer call in an index", inMain("x = a[ [[level.pick]](level.spawns.size) ];")},
        {"remainders", inMain("x = a % b; y = a%b; z = i %2; w = (a)%(b);")},
    };
    for (const Shape& shape : shapes) {
        // Scripts come with either line ending, and both must read alike; the CR must not end up
        // as a stray character.
        for (bool crlf : {false, true}) {
            const std::string source = crlf ? examples::withCrLf(shape.source) : shape.source;
            const ParseResult result = Parser::parse(source);
            EXPECT_TRUE(result.errors.empty()) << shape.name << (crlf ? " (CR LF)" : " (LF)") << ":\n"
                                               << describe(result.errors);
        }
    }
}

// A script with one mistake and the single error it must give. `expected` is the text that would
// have fitted, empty when no single token would do, and `found` is the token met instead, empty at
// the end of the file.
struct Broken {
    const char* name;
    std::string source;
    int line;
    int column;
    std::string message;
    std::string expected;
    std::string found;
};

// A text as the messages quote it: control characters as \xHH.
std::string escapedControls(std::string_view text)
{
    std::string shown;
    for (const char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters. As unsigned values they are above 0x20, so UTF-8 text goes through
        // unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        constexpr char kHex[] = "0123456789ABCDEF";
        // Each half of the byte picks one hexadecimal digit: a line feed, 0x0A, has halves 0 and
        // 10 and is shown as \x0A.
        shown += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    }
    return shown;
}

TEST(GscParser, ReportsWhereAndWhyTheGameWouldRefuseAScript)
{
    const std::vector<Broken> cases = {
        {"missing closing quote", inMain("\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/tinybon.efx);"), 3, 33,
         "the string opened here is not closed before the end of the line", "\"", "\"fx/fire/tinybon.efx);"},
        {"missing closing quote, CR LF", examples::withCrLf(inMain("\tambientPlay(\"wind);")), 3, 14,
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
        {"function without a body", "main()\nwait 1;", 1, 7, "missing \"{\" to begin the body of \"main\"", "{",
         "wait"},
        {"keyword as a value", inMain("\tx = while;"), 3, 6, "expected a value here, found the word \"while\"", "",
         "while"},
        {"thread of a non-call", inMain("\tthread foo;"), 3, 12, "missing \"(\" after the function name \"foo\"", "(",
         ";"},
        {"two values side by side", inMain("\ta = 1 b = 2;"), 3, 7, "missing \";\" after the statement", ";", "b"},
        {"a field then the next assignment", inMain("\tendPos = endnode.origin\n\tnextPos = endPos + (0, 0, 1);"), 3,
         25, "missing \";\" after the statement", ";", "nextPos"},
        {"a name after self with no call", inMain("\tendPos = self endnode.origin + (0,0,1);"), 3, 16,
         "\"endnode\" right after \"self\" is neither a field nor a call: write self.endnode for the field, or self "
         "endnode() to call a function on it",
         ".", "endnode"},
        {"function without its closing brace", "main()\n{\n\tf();\n\nspawn(a)\n{\n\tg();\n}\n", 5, 1,
         "the function \"main\" that begins on line 1 is not closed with \"}\" before the next function, \"spawn\", "
         "begins",
         "}", "spawn"},
        {"function without its closing brace, a block comment in the next head",
         "main()\n{\n\tf();\n\nspawn(a /* origin */, b) /* called from\n main */\n{\n\tg();\n}\n", 5, 1,
         "the function \"main\" that begins on line 1 is not closed with \"}\" before the next function, \"spawn\", "
         "begins",
         "}", "spawn"},
        {"function without its closing brace before #using_animtree",
         "main()\n{\n\tif (x)\n\t{\n\t\tf();\n\t}\n\n#using_animtree(\"generic_human\");\nspawn()\n{\n}\n", 8, 1,
         "the function \"main\" that begins on line 1 is not closed with \"}\" before the \"#using_animtree\" line",
         "}", "#using_animtree"},
        {"a branch's block without its closing brace before else",
         inMain("\tif (x)\n\t{\n\t\tf();\n\telse\n\t{\n\t\tg();\n\t}"), 5, 7,
         "missing \"}\" to close the \"{\" of line 4 before this \"else\"", "}", "else"},
        {"developer block around functions left open", "/#\nf()\n{\n}\n", 4, 2,
         "missing \"#/\" to close the \"/#\" of line 1 before the end of the file", "#/", ""},
        {"do while without its semicolon", inMain("\tdo { i++; } while (i < 3)"), 3, 27,
         "missing \";\" after the \"while\" of the \"do\" loop", ";", "}"},
        {"conditional without its second value", inMain("\tx = a ? b;"), 3, 11,
         "missing \":\" between the two values of \"?\"", ":", ";"},
        {"function head without its closing bracket", "main(\n{\n}\n", 1, 6,
         "missing \")\" after the parameters of \"main\"", ")", "{"},
        {"argument left out at the end", inMain("\tf(1, );"), 3, 7, "expected a value here, found \")\"", "", ")"},
        // No function is called on a constant: what follows it lost its ";" or ",".
        {"a call after a number on the next line", inMain("\tlevel.x = 1\n\tthread f();"), 3, 13,
         "missing \";\" after the statement", ";", "thread"},
        {"a call after a string on the next line", inMain("\tself.statusicon = \"\"\n\tiprintln(\"x\");"), 3, 22,
         "missing \";\" after the statement", ";", "iprintln"},
        {"a call after a localized string",
         inMain("\tobjective_add(1, &\"OBJ\" getent(\"door\", \"targetname\").origin);"), 3, 25,
         "expected \",\" between the arguments of \"objective_add\", found \"getent\"", ",", "getent"},
        {"an animation after a value", inMain("\tself setanim(\"idle\" %stand_idle, 1);"), 3, 21,
         "expected \",\" between the arguments of \"setanim\", found \"%stand_idle\"", ",", "%"},
        {"an animation after a number in a vector", inMain("\tx = (1 %a, 0);"), 3, 8,
         "expected \",\" between the numbers of a vector, found \"%a\"", ",", "%"},
        {"return at the end of a block without its semicolon", inMain("\tif (x)\n\t{\n\t\treturn\n\t}"), 5, 9,
         "missing \";\" after the \"return\" statement", ";", "}"},
        {"return before an assignment on the next line", inMain("\tif (x)\n\t\treturn\n\ty = 1;"), 4, 9,
         "missing \";\" after the \"return\" statement", ";", "="},
        {"a pointer call after a number", inMain("\ty = 2\n\t[[level.f]]();"), 3, 7,
         "missing \";\" after the statement", ";", "["},
    };
    for (const Broken& c : cases) {
        const ParseResult result = Parser::parse(c.source);
        // Exactly one error: a mistake must not bring others after it as the reader finds its
        // footing again. Stopping here also keeps errors[0] below within the list.
        ASSERT_EQ(result.errors.size(), 1u) << c.name << ":\n" << describe(result.errors);
        const Diagnostic& d = result.errors[0];
        EXPECT_EQ(d.severity, gsc::Severity::Error) << c.name;
        EXPECT_EQ(d.position.line, c.line) << c.name;
        EXPECT_EQ(d.position.column, c.column) << c.name;
        EXPECT_EQ(d.message, c.message) << c.name;
        EXPECT_EQ(d.expected, c.expected) << c.name;
        EXPECT_EQ(d.found, c.found) << c.name;
        EXPECT_EQ(d.code, gsc::Code::Syntax) << c.name;
        // At the token found, the problem covers it; placed after an earlier token, before the blanks
        // that follow it, it is a point there.
        const std::size_t at = d.position.offset;
        // A place at the end of the text or on a blank can only be the point behind an earlier
        // token. There the length must be 0, as no text there is at fault.
        const bool afterEarlier = at >= c.source.size() || std::isspace(static_cast<unsigned char>(c.source[at]));
        // `found` holds control characters in their escaped form, so the covered text is escaped
        // before the comparison. The unclosed comment needs this, as it runs over two line breaks
        // to the end of the file.
        EXPECT_EQ(escapedControls(c.source.substr(at, d.length)), afterEarlier ? "" : c.found) << c.name;
    }
}

// `end` is the offset just past the last character, so the length is the difference of the two
// offsets. The view points into `source`, which has to outlive it.
std::string_view written(std::string_view source, gsc::Position begin, std::size_t end)
{
    return source.substr(begin.offset, end - begin.offset);
}

// Collects pointers into the script's own tree, in the order of the walk, so the ParseResult must
// stay alive while they are used. Tests pick entries by index and therefore depend on that order.
std::vector<const Statement*> statementsOf(const gsc::Script& script, StatementKind kind)
{
    std::vector<const Statement*> found;
    script.forEachStatement([&](const Statement& s) {
        if (s.kind == kind)
            found.push_back(&s);
    });
    return found;
}

TEST(GscParser, KeepsWhatTheMapScriptSaysAndWhereItSaysIt)
{
    // Kept as a string because the checks search it and cut pieces out of it by the offsets the
    // parser reports.
    const std::string source = kCod2Main;
    const ParseResult result = Parser::parse(source);
    ASSERT_TRUE(result.errors.empty()) << describe(result.errors);
    const gsc::Script& script = result.script;

    ASSERT_EQ(script.includes.size(), 1u);
    EXPECT_EQ(script.includes[0].path, "maps\\mp\\_utility");
    EXPECT_EQ((script.includes[0].begin), (gsc::Position{2, 1, 39}));
    // The stretch of an include takes in its semicolon, while the path checked above leaves out
    // both the directive and the semicolon.
    EXPECT_EQ(written(source, script.includes[0].begin, script.includes[0].end), "#include maps\\mp\\_utility;");
    ASSERT_EQ(script.animtrees.size(), 1u);
    EXPECT_EQ(script.animtrees[0].name, "multiplayer");

    // Functions are looked up in any letter case, as the game calls them.
    const gsc::Function* main = script.function("MAIN");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->head, "main()");
    EXPECT_TRUE(main->parameters.empty());
    EXPECT_EQ(main->begin.line, 5);

    // level._effect["smoke"] = loadfx ("fx/smoke/ash_smoke.efx");
    const std::vector<const Statement*> assignments = statementsOf(script, StatementKind::Assignment);
    // Guards the index used next. The dust effect is the first assignment and the smoke effect the
    // second.
    ASSERT_GE(assignments.size(), 2u);
    const Statement& smoke = *assignments[1];
    EXPECT_EQ(smoke.text, "=");
    EXPECT_EQ(written(source, smoke.begin, smoke.end),
              "level._effect[\"smoke\"]\t= loadfx (\"fx/smoke/ash_smoke.efx\");");
    // The target is read from the outside in: an Index whose object is the Member `_effect`, whose
    // object in turn is the name `level`. The key hangs beside it in `index`.
    ASSERT_EQ(smoke.target->kind, ExpressionKind::Index);
    EXPECT_EQ(smoke.target->object->kind, ExpressionKind::Member);
    EXPECT_EQ(smoke.target->object->text, "_effect");
    EXPECT_TRUE(smoke.target->object->object->isIdentifier("LEVEL"));
    // `value` is what the string means and `text` is how it is written, quotes included.
    EXPECT_EQ(smoke.target->index->value, "smoke");
    EXPECT_EQ(smoke.target->index->text, "\"smoke\"");
    // The name matches in another letter case, and the blank before the bracket in the source
    // makes no difference.
    ASSERT_TRUE(smoke.expression->isCallOf("loadFX"));
    ASSERT_EQ(smoke.expression->arguments.size(), 1u);
    EXPECT_EQ(smoke.expression->arguments[0]->value, "fx/smoke/ash_smoke.efx");

    // maps\MP\_fx::loopfx("dust", (-1200, 850.5, 16), 0.4);
    const std::vector<const Statement*> calls = statementsOf(script, StatementKind::Call);
    ASSERT_GE(calls.size(), 2u);
    const Statement& loop = *calls[0];
    EXPECT_EQ((loop.begin), (gsc::Position{9, 2, source.find("maps\\MP\\_fx::loopfx(\"dust\"")}));
    EXPECT_EQ(written(source, loop.begin, loop.end), "maps\\MP\\_fx::loopfx(\"dust\", (-1200, 850.5, 16), 0.4);");
    const Expression& call = *loop.expression;
    // The path keeps the letter case of the script, here with MP in capitals; it is the
    // comparisons that ignore case.
    EXPECT_EQ(call.path, "maps\\MP\\_fx");
    EXPECT_EQ(call.text, "loopfx");
    EXPECT_FALSE(call.thread);
    ASSERT_EQ(call.arguments.size(), 3u);
    const Expression& origin = *call.arguments[1];
    EXPECT_EQ(written(source, origin.begin, origin.end), "(-1200, 850.5, 16)");
    ASSERT_EQ(origin.kind, ExpressionKind::Vector);
    ASSERT_EQ(origin.arguments.size(), 3u);
    // A negative number is a sign applied to a number, not one token: it counts as a number as a
    // whole, and the digits are found in `right`.
    EXPECT_TRUE(origin.arguments[0]->isNumber());
    EXPECT_EQ(origin.arguments[0]->right->text, "1200");
    EXPECT_EQ(origin.arguments[1]->kind, ExpressionKind::Float);
    EXPECT_EQ(origin.arguments[1]->text, "850.5");
    EXPECT_EQ(call.arguments[2]->text, "0.4");
    EXPECT_TRUE(calls[1]->expression->isCallOf("loopfx")) << "any letter case: loopFX";

    const std::vector<const Statement*> localized = statementsOf(script, StatementKind::Assignment);
    const Expression* hint = nullptr;
    // Finds the one assignment of the fixture whose value is a localized string. A null pointer
    // after the loop would mean that the tree lost its kind.
    for (const Statement* s : localized)
        if (s->expression->kind == ExpressionKind::LocalizedString)
            hint = s->expression;
    ASSERT_NE(hint, nullptr);
    // The value is the bare key; the text keeps both the ampersand and the quotes.
    EXPECT_EQ(hint->value, "MP_DUNECREST_HINT");
    EXPECT_EQ(hint->text, "&\"MP_DUNECREST_HINT\"");
}

// The counts are taken from the fixture by hand, so adding a statement to kCustomScript means
// counting again here. They show that the walk goes into else branches, loops, switch cases and
// developer blocks, not just the top level of each function.
TEST(GscParser, WalksEveryStatementAndExpressionNestedInBlocksLoopsAndCases)
{
    const ParseResult result = Parser::parse(kCustomScript);
    ASSERT_TRUE(result.errors.empty()) << describe(result.errors);
    const gsc::Script& script = result.script;

    EXPECT_EQ(statementsOf(script, StatementKind::WaitTillFrameEnd).size(), 1u) << "inside while inside spin()";
    EXPECT_EQ(statementsOf(script, StatementKind::Case).size(), 3u);
    EXPECT_EQ(statementsOf(script, StatementKind::Default).size(), 1u);
    EXPECT_EQ(statementsOf(script, StatementKind::Break).size(), 3u);
    EXPECT_EQ(statementsOf(script, StatementKind::DeveloperBlock).size(), 1u);
    // Decrements are not among them: `count--` and `--count` are in the fixture as well, and the
    // count is still three.
    EXPECT_EQ(statementsOf(script, StatementKind::Increment).size(), 3u) << "count++, ++count and the for's i++";
    // `wait .05`, `wait(1)` and `WAIT 0.5`: with brackets, without them, and in capitals.
    EXPECT_EQ(statementsOf(script, StatementKind::Wait).size(), 3u);

    std::vector<std::string> called;
    int pointerCalls = 0;
    int threaded = 0;
    int references = 0;
    script.forEachExpression([&](const Expression& e) {
        // A call through a pointer has no function name to collect, so it is only counted. The
        // fixture has three: on self, on nothing, and with thread.
        if (e.kind == ExpressionKind::Call && e.pointer)
            ++pointerCalls;
        else if (e.kind == ExpressionKind::Call)
            called.push_back(std::string(e.text));
        // Counted apart from the branches above, because a threaded call may be either sort: three
        // of the four name a function and the last goes through a pointer.
        threaded += e.thread ? 1 : 0;
        references += e.kind == ExpressionKind::FunctionReference ? 1 : 0;
    });
    EXPECT_EQ(pointerCalls, 3);
    EXPECT_EQ(threaded, 4);
    // `::on_spawn` and `maps\mp\_utility::getPlayers`, one without a path and one with.
    EXPECT_EQ(references, 2);
    // Compares the spelling exactly, so `Notify` passes only if the tree keeps the capital the
    // script was written with.
    const auto calledOnce = [&](const char* name) { return std::count(called.begin(), called.end(), name) == 1; };
    EXPECT_TRUE(calledOnce("println")) << "inside the developer block";
    EXPECT_TRUE(calledOnce("setExpFog")) << "in the last else";
    EXPECT_TRUE(calledOnce("rotateYaw")) << "a method call in a while loop";
    EXPECT_TRUE(calledOnce("Notify")) << "spelling kept";

    const gsc::Function* spin = script.function("spin");
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->head, "spin(angle, time)");
    ASSERT_EQ(spin->parameters.size(), 2u);
    EXPECT_EQ(spin->parameters[1].name, "time");
}

// The counterpart of statementsOf for expressions: pointers into the tree, in the order of the
// walk, usable only while the script lives.
std::vector<const Expression*> expressionsOf(const gsc::Script& script, ExpressionKind kind)
{
    std::vector<const Expression*> found;
    script.forEachExpression([&](const Expression& e) {
        if (e.kind == kind)
            found.push_back(&e);
    });
    return found;
}

TEST(GscParser, KeepsEachConstructOfTheWholeLanguageInTheTree)
{
    const std::string source = kWholeLanguage;
    const ParseResult result = Parser::parse(source);
    ASSERT_TRUE(result.errors.empty()) << describe(result.errors);
    const gsc::Script& script = result.script;

    // skipmission is defined between `/#` and `#/` at the top of the file and has to be listed
    // with main, in the order of the source.
    ASSERT_EQ(script.functions.size(), 2u) << "the developer function is one of the script's";
    EXPECT_EQ(script.functions[0].name, "skipmission");
    EXPECT_EQ(expressionsOf(script, ExpressionKind::Animtree).size(), 1u);

    const std::vector<const Expression*> animations = expressionsOf(script, ExpressionKind::AnimationRef);
    ASSERT_EQ(animations.size(), 1u);
    EXPECT_EQ(animations[0]->text, "stand_alert2aim");
    // The name in the node leaves out the percent sign, but the stretch of source it covers begins
    // with it.
    EXPECT_EQ(written(source, animations[0]->begin, animations[0]->end), "%stand_alert2aim");

    // (int)duration * 1000 casts duration alone; (float)r/(float)255 is a division of two casts.
    const std::vector<const Expression*> casts = expressionsOf(script, ExpressionKind::Cast);
    // In walk order: (int)duration, (float)crossblendTime, (float)r and (float)255. Entries 2 and
    // 3 are therefore the two sides of the division.
    ASSERT_EQ(casts.size(), 4u);
    EXPECT_EQ(casts[0]->text, "int");
    EXPECT_TRUE(casts[0]->right->isIdentifier("duration"));
    EXPECT_EQ(written(source, casts[2]->begin, casts[2]->end), "(float)r");
    EXPECT_EQ(casts[3]->right->text, "255");

    const std::vector<const Expression*> omitted = expressionsOf(script, ExpressionKind::Omitted);
    ASSERT_EQ(omitted.size(), 1u);
    const std::vector<const Statement*> calls = statementsOf(script, StatementKind::Call);
    ASSERT_GE(calls.size(), 2u);
    // A left-out argument has a node of its own, so the call has two arguments and the second
    // keeps its place. Without that node, level.scr_anim would move up to be the first.
    ASSERT_EQ(calls[1]->expression->arguments.size(), 2u);
    EXPECT_EQ(calls[1]->expression->arguments[0], omitted[0]) << "the first argument is the one left out";

    const std::vector<const Expression*> conditionals = expressionsOf(script, ExpressionKind::Conditional);
    ASSERT_EQ(conditionals.size(), 1u);
    // A conditional keeps its condition in `object` and its two values in `left` and `right`.
    EXPECT_TRUE(conditionals[0]->object->isCallOf("isDefined"));
    EXPECT_EQ(conditionals[0]->left->kind, ExpressionKind::Member);
    EXPECT_EQ(conditionals[0]->right->value, "allies");

    const std::vector<const Statement*> loops = statementsOf(script, StatementKind::DoWhile);
    ASSERT_EQ(loops.size(), 1u);
    // The loop's braces are a Block in `body`, and the condition after `while` is in `expression`,
    // with the operator kept both as text and as a symbol.
    EXPECT_EQ(loops[0]->body->kind, StatementKind::Block);
    EXPECT_EQ(loops[0]->expression->text, "<");
    EXPECT_EQ(loops[0]->expression->op, gsc::Symbol::Less);
    EXPECT_EQ(statementsOf(script, StatementKind::Breakpoint).size(), 1u);

    std::vector<std::string_view> numbers;
    std::vector<std::string_view> assignments;
    for (const Statement* s : statementsOf(script, StatementKind::Assignment)) {
        assignments.push_back(s->text);
        EXPECT_EQ(s->text, gsc::spelling(s->op)) << "an assignment's operator is its own symbol";
        // Just one assignment in the fixture has a `|` at the top of its value, so `numbers` ends
        // up with the two sides of 0x10 | 1e3. They must be as written, not converted.
        if (s->expression->kind == ExpressionKind::Binary && s->expression->op == gsc::Symbol::Pipe)
            numbers = {s->expression->left->text, s->expression->right->text};
    }
    EXPECT_EQ(numbers, (std::vector<std::string_view>{"0x10", "1e3"}));
    // Compound assignments are of the same statement kind as plain ones and are told apart only by
    // their operator.
    EXPECT_NE(std::find(assignments.begin(), assignments.end(), "<<="), assignments.end());
    EXPECT_NE(std::find(assignments.begin(), assignments.end(), ">>="), assignments.end());
    // The other three are 0.0001 and the two 0.5 of the setExpFog call. An exponent alone makes a
    // number a float, while 0x10 is none.
    EXPECT_EQ(expressionsOf(script, ExpressionKind::Float).size(), 4u) << "1e3 among the floats";
}

// A mistake early in a file hides nothing after it: every broken statement is reported, to the last line.
// A read beside the window that is no longer wanted ends at the next statement, saying so, whichever way
// it reads; unasked, the same script reads whole.
TEST(GscParser, EndsAtTheNextStatementOnceAskedToStop)
{
    const std::string source = "main()\n{\n\tx = 1;\n\ty = 2;\n}\n";
    std::atomic<bool> stop{false};
    // With the flag still false, passing it must change nothing: no error, and the function is in
    // the tree.
    EXPECT_TRUE(Parser::parse(source, &stop).errors.empty());
    EXPECT_EQ(Parser::parse(source, &stop).script.functions.size(), 1u);
    stop = true;
    const auto expectStopped = [](const ParseResult& stopped) {
        ASSERT_EQ(stopped.errors.size(), 1u);
        EXPECT_EQ(stopped.errors[0].message, "the reading was stopped here, before the end of the script");
        EXPECT_EQ(stopped.errors[0].code, gsc::Code::Stopped);
        EXPECT_EQ(stopped.errors[0].position.line, 1);
        EXPECT_TRUE(stopped.script.functions.empty());
    };
    expectStopped(Parser::parse(source, &stop));
    gsc::ScriptWarnings sink;
    // The reading that hands its findings to a sink has to heed the flag in the same way.
    expectStopped(Parser::parse(source, sink, &stop));
}

TEST(GscParser, ReadsOnToTheEndOfTheFileAfterAnyNumberOfErrors)
{
    std::string many = "main()\n{\n";
    for (int i = 0; i < 150; ++i)
        many += "\tx = ;\n";
    const ParseResult manyErrors = Parser::parse(many + "}\n");
    ASSERT_EQ(manyErrors.errors.size(), 150u);
    EXPECT_EQ(manyErrors.errors.back().position.line, 152);

    // Past 1000 errors the file is no script gone wrong in places: the check stops, and says what it left.
    std::string garbage = "main()\n{\n";
    for (int i = 0; i < 1500; ++i)
        garbage += "\tx = ;\n";
    const ParseResult stopped = Parser::parse(garbage + "}\n");
    // The 1000 errors and one note saying that the reading stopped.
    ASSERT_EQ(stopped.errors.size(), 1001u);
    EXPECT_EQ(stopped.errors[999].position.line, 1002);
    EXPECT_EQ(stopped.errors.back().position.line, 1003);
    EXPECT_EQ(stopped.errors.back().message,
              "after 1000 errors the check stops reading here: lines 1003 to 1503 are not read");

    // An error outside any function: the functions after it are still read and checked.
    const ParseResult outside = Parser::parse("wait 1;\nmain()\n{\n\tx = ;\n}\nspawn()\n{\n}\n");
    // The stray `wait` costs only itself: main and spawn are both kept, and the mistake inside
    // main is reported on its own line.
    ASSERT_EQ(outside.errors.size(), 2u) << describe(outside.errors);
    EXPECT_EQ(outside.errors[0].position.line, 1);
    EXPECT_EQ(outside.errors[1].position.line, 4);
    EXPECT_EQ(outside.script.functions.size(), 2u);

    // A function left open: the next one is still read, and its own error reported.
    const ParseResult unclosed = Parser::parse("main()\n{\n\tif (x)\n\t{\n\t\tf();\n\nspawn()\n{\n\tx = ;\n}\n");
    ASSERT_EQ(unclosed.errors.size(), 2u) << describe(unclosed.errors);
    EXPECT_EQ(unclosed.errors[0].position.line, 7);
    EXPECT_EQ(unclosed.errors[1].position.line, 9);
    ASSERT_EQ(unclosed.script.functions.size(), 2u);
    EXPECT_EQ(unclosed.script.functions[1].name, "spawn");

    // After that, the last function left open at the end of the file is reported too.
    const ParseResult lastOpen = Parser::parse("main()\n{\n\tf();\n\nspawn()\n{\n}\nlast()\n{\n\tx = 1;\n");
    ASSERT_EQ(lastOpen.errors.size(), 2u) << describe(lastOpen.errors);
    EXPECT_EQ(lastOpen.errors[0].position.line, 5);
    EXPECT_EQ(lastOpen.errors[1].message, "missing \"}\" to close the \"{\" of line 9 before the end of the file");
}

// One error a line is reported; the errors it hides count toward no stop, and cost no more than the
// text they are in, however many there are.
TEST(GscParser, ErrorsHiddenBehindAnotherOnTheirLineCountTowardNoStop)
{
    const auto repeated = [](std::string_view text, int times) {
        std::string many;
        for (int i = 0; i < times; ++i)
            many += text;
        return many;
    };
    // errorLines holds the line of each error to be reported, in order. A line with many mistakes
    // is listed once.
    struct Case {
        const char* what;
        std::string source;
        std::vector<int> errorLines;
    };
    const Case cases[] = {
        {"1,500 broken calls on one line, then one on the next",
         "main()\n{\n\t" + repeated("y(; ", 1500) + "\n\tz(;\n}\n",
         {3, 4}},
        {"a million of them", "main()\n{\n\t" + repeated("y(; ", 1000000) + "\n\tz(;\n}\n", {3, 4}},
        {"a broken else-if chain: the rest of it goes with the error, and the next line is read",
         "main()\n{\n\tif (a) x(); " + repeated("else if (a) x(); ", 360000) + "\n\tz(;\n}\n",
         {3, 4}},
        {"broken lines outside any function after an error there, then a function",
         "wait 1;\n" + repeated("a(;\n", 3000) + "main()\n{\n\tz(;\n}\n",
         {1, 3004}},
        {"a statement on an error's line that runs on to the next is read, and its error there reported",
         "main()\n{\n\tx = ; y = 1 +\n\t;\n\tz(;\n}\n",
         {3, 4, 5}},
        {"a block on an error's line is read, and an error on a line of its own reported",
         "main()\n{\n\tx = ; if (a) {\n\t\ty(;\n\t}\n\tz(;\n}\n",
         {3, 4, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gsc::ScriptWarnings sink;
        // Reads the source both ways; the two results live as long as the loop over them, and the
        // lines must be the same for each.
        for (const ParseResult& result : {Parser::parse(c.source), Parser::parse(c.source, sink)}) {
            std::vector<int> lines;
            for (const Diagnostic& d : result.errors) {
                lines.push_back(d.position.line);
                // The note about stopping must be absent, even after a million mistakes on one
                // line.
                EXPECT_EQ(d.message.find("stops reading"), std::string::npos) << d.message;
            }
            EXPECT_EQ(lines, c.errorLines) << describe(result.errors);
        }
    }

    // The stop comes after 1000 errors reported, each with one hidden behind it on its line.
    const std::string reported = "main()\n{\n" + repeated("\tx = ; x = ;\n", 1100) + "}\n";
    const ParseResult stopped = Parser::parse(reported);
    ASSERT_EQ(stopped.errors.size(), 1001u);
    EXPECT_EQ(stopped.errors[999].position.line, 1002);
    EXPECT_EQ(stopped.errors.back().message,
              "after 1000 errors the check stops reading here: lines 1003 to 1103 are not read");
}

TEST(GscParser, WarnsOfALikelyMissingSemicolonAndOfCastsCod2Refuses)
{
    // Three statements that read without error. The first runs over two lines and is probably a
    // forgotten semicolon, the second makes the same kind of call on a result but on one line and
    // is not warned about, and the third has a cast.
    const std::string source = inMain("\tmaps\\mp\\_load::main()\n\tambientPlay(\"ambient_france\");\n"
                                      "\tgetent(\"x\", \"targetname\") delete();\n"
                                      "\tx = (int)y;");
    const ParseResult result = Parser::parse(source);
    ASSERT_TRUE(result.errors.empty()) << describe(result.errors);
    ASSERT_EQ(result.warnings.size(), 1u) << describe(result.warnings);
    // Casts have a list of their own, apart from errors and warnings, because whether they matter
    // depends on the game the script is for.
    ASSERT_EQ(result.casts.size(), 1u) << describe(result.casts);
    const Diagnostic& semicolon = result.warnings[0];
    EXPECT_EQ(semicolon.severity, gsc::Severity::Warning);
    // The place is right behind the `()` of the first call, where the semicolon would go. The
    // search finds those brackets and adds 2 to step over them.
    EXPECT_EQ((semicolon.position), (gsc::Position{3, 23, source.find("()\n\tambientPlay") + 2}));
    EXPECT_EQ(semicolon.message, "a \";\" is probably missing after this call: without it, the call on the next "
                                 "line is made on what this one returns");
    EXPECT_EQ(semicolon.code, gsc::Code::Suspicious);
    EXPECT_EQ(semicolon.length, 0u) << "placed after the call, not at the line below";
    const Diagnostic& cast = result.casts[0];
    EXPECT_EQ(cast.position.line, 6);
    EXPECT_EQ(cast.position.column, 6);
    EXPECT_EQ(cast.message, "CoD and UO read the cast \"(int)\", but CoD2's compiler refuses casts: leave it out of "
                            "a script for CoD2");
}

// Cuts a text into its tokens. The End token closes the loop and is not in the list, so the tests
// that look at a neighbour have to check the bounds themselves.
std::vector<gsc::Token> tokensOf(const std::string& source)
{
    std::vector<gsc::Token> tokens;
    gsc::Lexer lexer(source);
    for (gsc::Token t = lexer.next(); t.kind != gsc::TokenKind::End; t = lexer.next())
        tokens.push_back(t);
    return tokens;
}

// Whether a call begins at tokens[i]: a value written right before it has the call made on it.
bool callAt(const std::vector<gsc::Token>& tokens, std::size_t i)
{
    // Callers pass the index after the current token, which is past the end for the last one.
    if (i >= tokens.size())
        return false;
    const gsc::Token& t = tokens[i];
    // A name alone does not begin a call: it takes a `(` after it, or the `::` of a path of one
    // part. A `[` needs a second `[` to open a function pointer.
    const bool followedBy = i + 1 < tokens.size()
                            && (tokens[i + 1].is(gsc::Symbol::LeftParen) || tokens[i + 1].is(gsc::Symbol::DoubleColon)
                                || (t.is(gsc::Symbol::LeftBracket) && tokens[i + 1].is(gsc::Symbol::LeftBracket)));
    // A path, `thread` and `::` are taken as the beginning of a call by themselves, without a look
    // at what follows.
    return t.kind == gsc::TokenKind::Path || t.is(gsc::Symbol::Thread) || t.is(gsc::Symbol::DoubleColon)
           || (t.isName() && followedBy) || (t.is(gsc::Symbol::LeftBracket) && followedBy);
}

// Whether the token ends a value that a call may be made on: a name, a field, an element or a call.
bool endsEntity(const gsc::Token& t)
{
    // Numbers and strings are missing on purpose: no function is called on a constant, so what
    // follows one is an error and not a method call.
    return t.isName() || t.is(gsc::Symbol::RightBracket) || t.is(gsc::Symbol::RightParen);
}

// One edit that breaks a fixture of the language: the error is on the edited line (a brace left out
// may show where the block it left open ends, so it only has to give an error). Left out are the edits
// that leave a script the game reads: an "=" or ";" taken out before a call leaves a method call,
// `level._effect["fire"] loadfx(...)`, a "," before "-" a difference, a "," after a left-out argument
// another left-out one, and "::" without a path before it a variable.
TEST(GscParser, EveryDeletedBracketQuoteSemicolonCommaColonsOrEqualsSignIsAnError)
{
    // Counts the edits tried, so that the check at the end can tell whether the exceptions below
    // have come to skip too much.
    int mutations = 0;
    for (const char* fixture :
         {kStockCod, kCod2Main, kCustomScript, kWholeLanguage, kGametype, kAnimscript, kLevelScript}) {
        const std::string source = fixture;
        // The edits prove something only if the fixture itself reads without errors.
        ASSERT_TRUE(Parser::parse(source).errors.empty());
        const std::vector<gsc::Token> tokens = tokensOf(source);
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const gsc::Token& t = tokens[i];
            // Null at either end of the script. The conditions below test `before` where the token
            // could be the first.
            const gsc::Token* before = i > 0 ? &tokens[i - 1] : nullptr;
            const gsc::Token* after = i + 1 < tokens.size() ? &tokens[i + 1] : nullptr;
            const bool callAfter = callAt(tokens, i + 1);
            // Pieces to take out, as offset and length. Each one is tried on the untouched fixture
            // by itself, not on top of the one before.
            std::vector<std::pair<std::size_t, std::size_t>> cuts;
            // Only closing brackets are taken out, along with `=`. An `=` with a call behind it
            // stays, since the value would become a method call on the target.
            if (t.is(gsc::Symbol::RightParen) || t.is(gsc::Symbol::RightBracket) || t.is(gsc::Symbol::RightBrace)
                || (t.is(gsc::Symbol::Assign) && !callAfter))
                cuts.push_back({t.position.offset, 1});
            if (t.kind == gsc::TokenKind::String || t.kind == gsc::TokenKind::LocalizedString) {
                // The text of a localized string begins with `&`, so the opening quote is searched
                // for and not taken to be the first character. In &"MP_X", seven characters long,
                // the cuts are at 1 and 6.
                cuts.push_back({t.position.offset + t.text.find('"'), 1});
                cuts.push_back({t.position.offset + t.text.size() - 1, 1});
            }
            // A semicolon behind one of these ends an empty statement, so taking it out leaves a
            // script that still reads. The second one in `for (;;)` is left alone by the same
            // test.
            const bool emptyStatement = !before || before->is(gsc::Symbol::Semicolon)
                                        || before->is(gsc::Symbol::LeftBrace) || before->is(gsc::Symbol::RightBrace)
                                        || before->kind == gsc::TokenKind::DeveloperClose;
            // When the text before can take a method call and a call follows, losing the semicolon
            // joins the two, as in `main() ambientPlay(...)`. `before` may be used here because a
            // null one already counts as an empty statement.
            if (t.is(gsc::Symbol::Semicolon) && !emptyStatement && !(endsEntity(*before) && callAfter))
                cuts.push_back({t.position.offset, 1});
            // Two characters long, and only after a path: a path with a name straight behind it
            // can be no call, whereas a bare `::name` would turn into a plain variable.
            if (t.is(gsc::Symbol::DoubleColon) && before && before->kind == gsc::TokenKind::Path)
                cuts.push_back({t.position.offset, 2});
            if (t.is(gsc::Symbol::Comma)) {
                // No null test is needed: in a script that reads, a comma is neither the first
                // token nor the last.
                const bool leftOut = before->is(gsc::Symbol::LeftParen) || before->is(gsc::Symbol::Comma)
                                     || after->is(gsc::Symbol::Comma) || after->is(gsc::Symbol::RightParen);
                // Two values with the comma gone may still form one value: `a, -1` becomes a
                // difference, and `a, (0, 0, 1)` becomes a call of a. Such commas are left in.
                const bool joins = after->is(gsc::Symbol::Minus)
                                   || (endsEntity(*before) && (callAfter || after->is(gsc::Symbol::LeftParen)));
                if (!leftOut && !joins)
                    cuts.push_back({t.position.offset, 1});
            }
            for (const auto& [cut, length] : cuts) {
                const std::string broken = source.substr(0, cut) + source.substr(cut + length);
                const ParseResult result = Parser::parse(broken);
                // Other errors may come with it; it is enough that one of them is on the line that
                // was edited, where a mapper would look.
                const bool onItsLine = std::any_of(
                    result.errors.begin(), result.errors.end(),
                    [&](const Diagnostic& d) { return d.position.line == t.position.line; });
                // A missing `}` often shows only further on, at the next function or the end of
                // the file, so its line is not held against the reader.
                const bool brace = t.is(gsc::Symbol::RightBrace);
                EXPECT_TRUE(brace ? !result.errors.empty() : onItsLine)
                    << "'" << source.substr(cut, length) << "' taken out of line " << t.position.line << ":\n"
                    << describe(result.errors);
                ++mutations;
            }
        }
    }
    // A floor well above what one fixture could give by itself. If the lexer stopped giving tokens
    // or an exception grew too wide, the loop would pass with little tested, and this would fail.
    EXPECT_GT(mutations, 750);
}

// The fixture with each token's text replaced as `edit` says; the blanks and comments between stay.
std::string withTokens(const std::string& source,
                       const std::function<std::string(const std::vector<gsc::Token>&, std::size_t)>& edit)
{
    const std::vector<gsc::Token> tokens = tokensOf(source);
    std::string out;
    // The offset in the source up to which the text has been copied or replaced.
    std::size_t done = 0;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // Copies what lies between the last token and this one: blanks, line breaks and comments.
        out += source.substr(done, tokens[i].position.offset - done);
        out += edit(tokens, i);
        // Moves on by the length of the original token. The edited text may be longer or shorter
        // and must not shift the place in the source.
        done = tokens[i].position.offset + tokens[i].text.size();
    }
    // What follows the last token, such as a closing line break or comment, is kept as well.
    return out + source.substr(done);
}

// Edits that keep a script as the game reads it give no error: an extra ";" after each statement, a
// comment between any two tokens, a line break between any two, brackets around each constant, names
// in capitals.
TEST(GscParser, ExtraSemicolonsCommentsLineBreaksBracketsAndCapitalsChangeNothing)
{
    // Puts `gap` before each token but the first. The rule after `%` also covers its use as a
    // remainder, where a gap would do no harm but is not tried.
    const auto between = [](const std::string& source, const std::string& gap) {
        return withTokens(source, [&](const std::vector<gsc::Token>& tokens, std::size_t i) {
            // `%name` is one animation and `[[` opens a function pointer only with nothing between.
            const bool joined = i == 0 || tokens[i - 1].is(gsc::Symbol::Percent)
                                || (tokens[i - 1].is(gsc::Symbol::LeftBracket)
                                    && tokens[i].is(gsc::Symbol::LeftBracket));
            const bool gapBefore = !joined;
            std::string piece = gapBefore ? gap : std::string();
            piece += tokens[i].text;
            return piece;
        });
    };
    const auto bracketed = [](const std::string& source) {
        return withTokens(source, [](const std::vector<gsc::Token>& tokens, std::size_t i) {
            const gsc::Token& t = tokens[i];
            // The four kinds of constant. Names are left as they are, since brackets around them
            // could turn a call into something else.
            const bool constant = t.kind == gsc::TokenKind::Integer || t.kind == gsc::TokenKind::Float
                                  || t.kind == gsc::TokenKind::String || t.kind == gsc::TokenKind::LocalizedString;
            // Not a case's label, nor the name of an animation tree.
            const bool label = i > 0 && tokens[i - 1].is(gsc::Symbol::Case);
            // The tree's name is two tokens behind the directive, with the opening bracket between
            // them.
            const bool tree = i > 1 && tokens[i - 2].kind == gsc::TokenKind::UsingAnimtree;
            if (!constant || label || tree)
                return std::string(t.text);
            // Appended piece by piece: gcc 12 warns wrongly of overlapping copies in "(" + text at -O3.
            std::string piece = "(";
            piece += t.text;
            piece += ")";
            return piece;
        });
    };
    const auto capitals = [](const std::string& source) {
        return withTokens(source, [](const std::vector<gsc::Token>& tokens, std::size_t i) {
            std::string text(tokens[i].text);
            // Only names and paths change. Strings must stay, as their letters are data.
            if (tokens[i].kind == gsc::TokenKind::Identifier || tokens[i].kind == gsc::TokenKind::Path)
                for (char& c : text)
                    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return text;
        });
    };
    for (const char* text :
         {kStockCod, kCod2Main, kCustomScript, kWholeLanguage, kGametype, kAnimscript, kLevelScript}) {
        const std::string fixture = text;
        // Not before an `else`, whose `if` the extra statement would end. Made anew, not inserted in place,
        // which gcc 12 warns of wrongly at -O3.
        std::string semicolons;
        std::size_t done = 0;
        // Works on the text, not on tokens: a semicolon that ends its line is taken as the end of
        // a statement, which leaves out those inside the head of a `for`. The search goes on 2
        // characters later, past the `;` and its line break.
        for (std::size_t at = fixture.find(";\n"); at != std::string::npos; at = fixture.find(";\n", at + 2)) {
            semicolons.append(fixture, done, at - done);
            // Looks at the first thing after the line break. When only blanks are left,
            // find_first_not_of gives npos, on which compare would throw; the smaller of it and
            // the size compares an empty piece with "else", and the semicolon is added.
            if (fixture.compare(std::min(fixture.find_first_not_of(" \t\n", at + 1), fixture.size()), 4, "else") != 0)
                semicolons += ';';
            // The original semicolon has not been copied yet: it leads the next piece and so lands
            // behind the added one.
            done = at;
        }
        semicolons.append(fixture, done);
        // The gaps differ in what they put at risk: a block comment stays on the line, a bare line
        // break moves each token to a line of its own, and a line comment does both, ending in the
        // line break without which it would swallow the next token.
        const std::string edits[] = {semicolons,
                                     between(fixture, " /* a note */ "),
                                     between(fixture, "\n"),
                                     between(fixture, "\t// a note\n"),
                                     bracketed(fixture),
                                     capitals(fixture)};
        for (const std::string& edited : edits) {
            const ParseResult result = Parser::parse(edited);
            EXPECT_TRUE(result.errors.empty()) << edited.substr(0, 80) << ":\n" << describe(result.errors);
            // No error is not enough: an edit that made the reader lose a function would show only
            // in the count.
            EXPECT_EQ(result.script.functions.size(), Parser::parse(fixture).script.functions.size());
        }
    }
}

TEST(GscParser, StringsKeepTheirTextAndTheirValueWithoutEscapes)
{
    const std::string source = inMain("iprintln(\"say \\\"hi\\\"\\n\\\\ \\t \\q\");");
    const ParseResult result = Parser::parse(source);
    ASSERT_TRUE(result.errors.empty()) << describe(result.errors);
    const Expression& text = *statementsOf(result.script, StatementKind::Call)[0]->expression->arguments[0];
    EXPECT_EQ(text.text, "\"say \\\"hi\\\"\\n\\\\ \\t \\q\"");
    // The quote, the line break, the backslash and the tab are put in for their escapes. `\q` is
    // none the reader knows, so it stays as it is, backslash included.
    EXPECT_EQ(text.value, "say \"hi\"\n\\ \t \\q");
}

// Each run of punctuation is cut longest first: `<<=` before `<<` and `<=`, `++` before `+=`.
TEST(GscLexer, CutsTheLongestPunctuationFirst)
{
    using S = gsc::Symbol;
    // A piece of text and the symbols it must be cut into. Names and numbers have no symbol and
    // appear as None. So "x.5" is a name and the number .5, with no dot between them, while "x .y"
    // has a Dot.
    const struct {
        const char* text;
        std::vector<S> symbols;
    } cases[] = {
        {"<<=", {S::ShiftLeftAssign}},
        {">>==", {S::ShiftRightAssign, S::Assign}},
        {"<<<", {S::ShiftLeft, S::Less}},
        {"< <=", {S::Less, S::LessEqual}},
        {"===", {S::Equal, S::Assign}},
        {"!==", {S::NotEqual, S::Assign}},
        {"+++=", {S::PlusPlus, S::PlusAssign}},
        {"-->", {S::MinusMinus, S::Greater}},
        {"&&=", {S::AndAnd, S::Assign}},
        {"|=||", {S::PipeAssign, S::OrOr}},
        {":::", {S::DoubleColon, S::Colon}},
        {"^=~?%=*=/=", {S::CaretAssign, S::Tilde, S::Question, S::PercentAssign, S::StarAssign, S::SlashAssign}},
        {"x.5", {S::None, S::None}},
        {"x .y", {S::None, S::Dot, S::None}},
    };
    for (const auto& c : cases) {
        std::vector<S> symbols;
        for (const gsc::Token& t : tokensOf(c.text)) {
            // Each case must be cut into real tokens; an Invalid one would otherwise show up only
            // as one more None.
            EXPECT_NE(t.kind, gsc::TokenKind::Invalid) << c.text;
            symbols.push_back(t.symbol);
        }
        EXPECT_EQ(symbols, c.symbols) << c.text;
    }
    // Every symbol's own spelling cuts back to it whole, a keyword in capitals too.
    for (std::size_t i = 1; i < static_cast<std::size_t>(S::Count); ++i) {
        const S symbol = static_cast<S>(i);
        std::string written(gsc::spelling(symbol));
        // The first round takes the spelling as it is, the second in capitals. For punctuation the
        // two are the same.
        for (int round = 0; round < 2; ++round) {
            const std::vector<gsc::Token> tokens = tokensOf(written);
            ASSERT_EQ(tokens.size(), 1u) << written;
            EXPECT_EQ(tokens[0].symbol, symbol) << written;
            EXPECT_EQ(tokens[0].text, written);
            for (char& c : written)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        }
    }
    const std::vector<gsc::Token> strings = tokensOf("\"plain\" \"a\\\"b\" &\"MP_X\" &\"a\\\\b\"");
    ASSERT_EQ(strings.size(), 4u);
    // The flag tells whether there is a backslash inside, in plain and in localized strings alike.
    // The second string here is "a\"b", whose inner quote must not end it.
    EXPECT_FALSE(strings[0].escaped);
    EXPECT_TRUE(strings[1].escaped);
    EXPECT_EQ(strings[2].kind, gsc::TokenKind::LocalizedString);
    EXPECT_FALSE(strings[2].escaped);
    EXPECT_TRUE(strings[3].escaped);
}

// The tool's own script with plain values where its fields want brackets, quotes and commas.
TEST(GscParser, PlainValuesInTheToolsFieldsGiveErrorsWhereTheyStand)
{
    mapscript::mymapgsc record = examples::untouchedWindowRecord();
    // Values as a mapper might type them into the fields: names without quotes, a number without
    // its comma, and c with a comma of its own at the end.
    record.alias = "fire";
    record.alias1 = "fire";
    record.x = "-1200";
    record.y = "850";
    record.z = "16";
    record.waitT = "0.5";
    record.b = "9000";
    record.c = ".55,";
    const std::string source = record.sHead();
    // Makes sure the record still writes these values out unchanged. If the generated text took
    // another form, the places expected below would mean nothing.
    ASSERT_NE(source.find("\r\n level._effectfire= loadfx(\"fx/fire/tinybon.efx\");\r\n"), std::string::npos);
    ASSERT_NE(source.find("\r\n maps\\mp\\_fx::loopfx(fire (-1200 850 16)0.5);\r\n"), std::string::npos);
    ASSERT_NE(source.find("\r\n setCullFog(0, 9000 .55, .33, .40, 0);\r\n"), std::string::npos);

    const ParseResult result = Parser::parse(source);
    // The first line gives no error: `level._effectfire` reads as a field with a long name. In the
    // loopfx line, `fire (` begins a call, so the first thing wrong is the blank between -1200 and
    // 850; the trouble further on in that line adds no second error.
    ASSERT_EQ(result.errors.size(), 2u) << describe(result.errors);
    // Column 33 is right behind -1200, which takes columns 28 to 32 after one leading blank.
    // Adding 5 to where the number begins gives the same place as an offset.
    EXPECT_EQ((result.errors[0].position), (gsc::Position{5, 33, source.find("-1200") + 5}));
    EXPECT_EQ(result.errors[0].expected, ",");
    EXPECT_EQ(result.errors[0].found, "850");
    EXPECT_EQ((result.errors[1].position), (gsc::Position{10, 20, source.find("9000") + 4}));
    EXPECT_EQ(result.errors[1].message, "expected \",\" between the arguments of \"setCullFog\", found \".55\"");
}

TEST(GscParser, StopsAtTwoHundredLevelsOfNestingWithoutRecursingFurther)
{
    const std::string deepBrackets = inMain(
        ("\tx = " + std::string(300, '(') + "1" + std::string(300, ')') + ";").c_str());
    const std::string deepUnary = inMain(("\tx = " + std::string(300, '!') + "1;").c_str());
    // Sixteen MiB of opening brackets, and below as many braces. Recursing for each of them would
    // use up the stack long before the end of the text.
    const std::string brackets16MiB = inMain(std::string(16u << 20, '(').c_str());
    const std::string blocks16MiB = "main()" + std::string(16u << 20, '{');

    const std::string tooDeep = "the statements and brackets here are nested more than 200 levels deep";
    // Pointers, because a list of the strings themselves would copy the two of 16 MiB.
    for (const std::string* source :
         std::vector<const std::string*>{&deepBrackets, &deepUnary, &brackets16MiB, &blocks16MiB}) {
        const ParseResult result = Parser::parse(*source);
        ASSERT_FALSE(result.errors.empty()) << source->substr(0, 40);
        // The last error is looked at, not the only one, since other errors may be reported before
        // it.
        const Diagnostic& last = result.errors.back();
        EXPECT_EQ(last.message.substr(0, tooDeep.size()), tooDeep) << describe(result.errors);
        // The limit must be noticed where it is passed, inside the text. A place at its end would
        // mean that the rest had been read first.
        EXPECT_LT(last.position.offset, source->size());
    }
    // The statement and its value take two levels, each bracket one more: the bracket after the 199th
    // is refused.
    const ParseResult brackets = Parser::parse(deepBrackets);
    ASSERT_EQ(brackets.errors.size(), 1u);
    // The first bracket is in column 6, behind the tab and `x = `, so column 205 holds the 200th.
    EXPECT_EQ(brackets.errors[0].position.column, 6 + 199);
}

// To the mapper an else-if chain is flat: its branches count as one level, however many, while an `if`
// in a branch's braces is nested one deeper.
TEST(GscParser, CountsAnElseIfChainAsOneLevelOfNesting)
{
    // Writes branches of three lines each: the `if`, its body, and an `else` with the next `if` on
    // the line after it. The statement added at the end belongs to the last `else`.
    const auto chain = [](int branches, const char* body) {
        std::string text = "main()\n{\n";
        for (int i = 0; i < branches; ++i)
            text += "\tif (x == " + std::to_string(i) + ")\n\t\t" + body + "\n\telse\n";
        return text + "\t\tf();\n}\n";
    };
    // 300 branches are more than the 200 levels allowed, so the script reads only if the chain is
    // not counted as nested.
    const std::string flat = chain(300, "f();");
    const ParseResult read = Parser::parse(flat);
    EXPECT_TRUE(read.errors.empty()) << describe(read.errors);
    const std::vector<const Statement*> ifs = statementsOf(read.script, StatementKind::If);
    ASSERT_EQ(ifs.size(), 300u);
    EXPECT_EQ(ifs[299]->otherwise->kind, StatementKind::Call) << "the last else holds its own statement";
    EXPECT_EQ(ifs[0]->end, ifs[299]->end) << "each branch ends where the chain does";
    EXPECT_EQ(ifs[1]->begin.line, 6);

    // Nested for real, each `if` inside the braces of the one before: 200 of them go past the limit.
    std::string nested = "main()\n{\n";
    for (int i = 0; i < 200; ++i)
        nested += "if (x) {\n";
    const ParseResult deep = Parser::parse(nested + std::string(200, '}') + "}\n");
    ASSERT_FALSE(deep.errors.empty());
    EXPECT_NE(deep.errors.back().message.find("nested more than 200 levels deep"), std::string::npos);
}

// Runs `work` on a thread of 1 MiB of stack, the main thread's on Windows, and waits for it.
void onSmallStack(const std::function<void()>& work)
{
    // Small on purpose: code that recursed once for each of 300,000 links would overflow this and
    // crash the test.
    constexpr std::size_t kStack = 1u << 20;
#ifdef _WIN32
    // A lambda without captures turns into the plain function pointer the system call asks for;
    // the work itself travels through the untyped argument.
    const auto run = [](void* arg) -> DWORD {
        (*static_cast<const std::function<void()>*>(arg))();
        return 0;
    };
    // With this flag the size is the stack reserved. Without it, it would only be the part
    // committed at first, and the reserve would come from the program's header, so the limit would
    // not hold.
    HANDLE thread = CreateThread(nullptr, kStack, run, const_cast<std::function<void()>*>(&work),
                                 STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    ASSERT_NE(thread, nullptr);
    // `work` is passed by address and belongs to the caller, so the function must not return
    // before the thread is done with it.
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    const auto run = [](void* arg) -> void* {
        (*static_cast<const std::function<void()>*>(arg))();
        return nullptr;
    };
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    // A refused size has to fail here: the thread would otherwise get the default stack, often
    // several times larger, and the test would prove little.
    ASSERT_EQ(pthread_attr_setstacksize(&attributes, kStack), 0);
    pthread_t thread;
    ASSERT_EQ(pthread_create(&thread, &attributes, run, const_cast<std::function<void()>*>(&work)), 0);
    // Waits for the thread, as it uses `work` and the locals the caller captured by reference.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
#endif
}

// A chain of links left to right makes a tree as deep as the chain: neither the reader nor a walk of
// its tree may take stack for each link.
TEST(GscParser, ReadsAndWalksChainsOfThreeHundredThousandLinksOnASmallStack)
{
    constexpr int kLinks = 300000;
    // The first piece already counts as one, so the loop adds kLinks - 1 more.
    const auto repeated = [](std::string_view first, std::string_view link) {
        std::string text(first);
        for (int i = 1; i < kLinks; ++i)
            text += link;
        return text;
    };
    // Each kind of chain builds its tree in another part of the reader. They also stay below the
    // 700,000 parts a statement may hold: the sum has 300,000 numbers and 299,999 operators,
    // 599,999 in all.
    const struct {
        const char* name;
        std::string statement;
        ExpressionKind link;
    } chains[] = {
        {"sums", "x = " + repeated("1", "+1") + ";", ExpressionKind::Binary},
        {"fields", "x = " + repeated("a", ".b") + ";", ExpressionKind::Member},
        {"indexes", "x = " + repeated("a", "[0]") + ";", ExpressionKind::Index},
        {"conditions", "x = " + repeated("a", "&&a") + ";", ExpressionKind::Binary},
        {"strings", "x = " + repeated("\"a\"", "+\"a\"") + ";", ExpressionKind::Binary},
        {"method calls", repeated("a f()", " f()") + ";", ExpressionKind::Call},
    };
    for (const auto& chain : chains) {
        const std::string source = inMain(chain.statement.c_str());
        // Only the thread replaces this text, so a thread that could not be started fails the
        // comparison below and does not pass as a script without errors.
        std::string errors = "not read";
        int links = 0;
        int expressions = 0;
        // The result is made, walked and destroyed within the lambda, so letting go of the deep
        // tree is held to the small stack as well.
        onSmallStack([&] {
            const ParseResult result = Parser::parse(source);
            errors = describe(result.errors);
            result.script.forEachExpression([&](const Expression& e) {
                ++expressions;
                links += e.kind == chain.link ? 1 : 0;
            });
        });
        EXPECT_EQ(errors, "") << chain.name;
        // Each link is one node of its kind, and the walk reaches each operand too.
        EXPECT_GE(links, kLinks - 1) << chain.name;
        // The operands must be visited too. Counting links alone would not notice a walk that
        // follows the chain and passes over what hangs from it.
        EXPECT_GT(expressions, links) << chain.name;
    }
}

// Every call keeps its arguments in order, however many: one longer than the reader's blocks of lists,
// and the short ones before and after it, nested or not.
TEST(GscParser, KeepsEachCallsArgumentsInOrderHoweverMany)
{
    // Appended piece by piece: gcc 12 warns wrongly of overlapping copies in "..." + text at -O3.
    std::string source = "main()\n{\n\th(1, k(2, 3));\n\tf(0";
    for (int i = 1; i < 100000; ++i) {
        source += ",";
        source += std::to_string(i);
    }
    source += ");\n\tg(4, (5, 6, 7), k(8));\n}\n";
    const ParseResult result = Parser::parse(source);
    ASSERT_EQ(describe(result.errors), "");
    const auto& statements = result.script.functions.at(0).body->statements;
    // Three statements: h, f and g, read back in the order they were written.
    ASSERT_EQ(statements.size(), 3u);
    const Expression& h = *statements[0]->expression;
    ASSERT_EQ(h.arguments.size(), 2u);
    EXPECT_EQ(h.arguments[0]->text, "1");
    // k(2, 3) is read while h's own list is still open, so the two lists must not get mixed.
    ASSERT_EQ(h.arguments[1]->arguments.size(), 2u);
    EXPECT_EQ(h.arguments[1]->arguments[1]->text, "3");
    const Expression& f = *statements[1]->expression;
    ASSERT_EQ(f.arguments.size(), 100000u);
    // The ASSERT ends the test at the first argument out of place; going on could print up to
    // 100,000 failures.
    for (std::size_t i = 0; i < f.arguments.size(); ++i)
        ASSERT_EQ(f.arguments[i]->text, std::to_string(i)) << i;
    const Expression& g = *statements[2]->expression;
    ASSERT_EQ(g.arguments.size(), 3u);
    EXPECT_EQ(g.arguments[0]->text, "4");
    // A vector keeps its three numbers in the same kind of list as a call, so it is checked
    // between two ordinary arguments.
    ASSERT_EQ(g.arguments[1]->kind, ExpressionKind::Vector);
    EXPECT_EQ(g.arguments[1]->arguments[2]->text, "7");
    EXPECT_EQ(g.arguments[2]->arguments[0]->text, "8");
}

// A file-long statement would hold a node for each of its millions of parts: past 700,000 it is an
// error of its own, with every later statement still read, whichever way the script is read.
TEST(GscParser, AStatementOfMoreThanSevenHundredThousandPartsIsAnErrorAndTheReadingGoesOn)
{
    // Writes `x = 1+1+...` with the given count of numbers on one line, so the statement takes
    // exactly one line of the script.
    const auto sum = [](int numbers) {
        std::string text = "\tx = 1";
        for (int i = 1; i < numbers; ++i)
            text += "+1";
        return text + ";\n";
    };
    // n numbers and n - 1 operators.
    const std::string largest = "main()\n{\n" + sum(350000) + "}\n";
    EXPECT_EQ(describe(Parser::parse(largest).errors), "");

    const std::string source = "main()\n{\n" + sum(350001) + "\ty = 2;\n\tz = ;\n}\nspawn()\n{\n\tw = ;\n}\n";
    const auto expectRefused = [](const ParseResult& result) {
        ASSERT_EQ(result.errors.size(), 3u) << describe(result.errors);
        EXPECT_EQ(result.errors[0].position.line, 3);
        EXPECT_EQ(result.errors[0].message, "this statement holds more than 700000 values, names and operators, more "
                                            "than this check reads: split it into shorter statements");
        EXPECT_EQ(result.errors[1].position.line, 5);
        EXPECT_EQ(result.errors[2].position.line, 9);
    };
    const ParseResult tree = Parser::parse(source);
    // The tree is kept in a variable so its functions can be counted after the errors: a statement
    // refused for its size must not take its function with it.
    expectRefused(tree);
    EXPECT_EQ(tree.script.functions.size(), 2u);
    gsc::ScriptWarnings sink;
    expectRefused(Parser::parse(source, sink));
}

// A script eight times as long takes about eight times as long to read: nothing grows faster.
TEST(GscParser, ReadingTimeGrowsInProportionToTheScript)
{
    std::string small;
    // Whole copies are added until the text has at least 256 KiB, so it ends with a complete
    // function. The repeated definitions are no matter to the parser.
    while (small.size() < (256u << 10))
        small += kCustomScript;
    std::string large;
    for (int i = 0; i < 8; ++i)
        large += small;
    // Takes the shortest of three rounds, as other work on the machine can make a round slower but
    // not faster.
    const auto fastest = [](const std::string& source) {
        auto best = std::chrono::steady_clock::duration::max();
        for (int round = 0; round < 3; ++round) {
            const auto start = std::chrono::steady_clock::now();
            const ParseResult result = Parser::parse(source);
            // The time is taken before the result goes out of scope, so freeing the tree is not
            // part of it.
            best = std::min(best, std::chrono::steady_clock::now() - start);
            EXPECT_TRUE(result.errors.empty());
        }
        return best;
    };
    const auto smallTime = fastest(small);
    const auto largeTime = fastest(large);
    // Eight times the text may take up to 24 times as long, a margin of three for noise and
    // caches. Time growing with the square of the length would come to about 64 times and fail.
    EXPECT_LT(largeTime, smallTime * 8 * 3) << "small " << smallTime.count() << ", large " << largeTime.count();
}

} // namespace
