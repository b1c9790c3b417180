/*
 * Checks that ScriptImport::read fills the form's record from map scripts, lists what it leaves
 * out, words its note and refuses files it cannot use. Tables pair a script with the fields
 * expected from it, and expectImported runs read over a window record full of old text, so a field
 * that read fails to reset shows up as a difference. Further tests go the other way: they compose
 * a script from a record with sHead, alter its layout as an editor might, and expect the same
 * record back. The last one does this with seeded random records.
 */
#include "LineBreaks.h"
#include "MapScriptExample.h"
#include "RecordFields.h"
#include "gsc/Parser.h"
#include "mapscript/MapScriptFields.h"
#include "mapscript/ScriptImport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace {

using mapscript::mymapgsc;
using mapscript::ScriptImport;
using Field = std::string mymapgsc::*;
using Fields = std::vector<std::pair<Field, const char*>>;

// What the window passes: its fixed texts, and in every box and pick list the text it showed before Open.
mymapgsc windowBeforeOpen()
{
    // The fixed texts are left alone here, as recordWith starts from the same ones and the
    // comparison covers them too.
    mymapgsc window = examples::windowFixedTexts();
    for (Field field : mapscript::kEditableFields)
        window.*field = "shown before";
    // The filler text makes leftovers visible: recordWith expects an empty string in each editable
    // field that a case does not list, so a field that read forgot to clear would still say "shown
    // before".
    return window;
}

// The window's fixed texts with `fields` set and every other editable field empty.
mymapgsc recordWith(const Fields& fields)
{
    // Unlisted fields stay as windowFixedTexts gives them, so a case lists just the fields its
    // script sets.
    mymapgsc record = examples::windowFixedTexts();
    for (const auto& [field, text] : fields)
        record.*field = text;
    return record;
}

// Reports a refusal with ADD_FAILURE, not ASSERT, because the ASSERT macros need a function that
// returns void. The caller then goes on with an empty result, so a refused script usually fails
// the caller's comparisons as well.
ScriptImport::Imported expectImported(std::string_view text, std::string_view fileName = "mp_test.gsc")
{
    auto read = ScriptImport::read(text, fileName, windowBeforeOpen());
    if (const auto* refusal = std::get_if<diagnostic::Diagnostic>(&read)) {
        ADD_FAILURE() << "refused: " << refusal->message;
        return {};
    }
    // Moving the variant lets std::get hand out the import as an rvalue, so it is moved into the
    // result and not copied.
    return std::get<ScriptImport::Imported>(std::move(read));
}

std::string inMain(std::string_view body)
{
    return "main()\n{\n" + std::string(body) + "}\n";
}

// A stock CoD map's main script: tabs, both effects loaded before they loop, every setting the form has.
const char* const kStockCod = R"gsc(main()
{
	level._effect["fire"] = loadfx("fx/fire/barrelfire.efx");
	level._effect["smoke"] = loadfx ("fx/smoke/grey_smoke_slow.efx");
	maps\mp\_fx::loopfx("fire", (-1200, 850.5, 16), 0.6);
	maps\mp\_fx::loopfx( "smoke",(.5,5.,-3),.7 );

	setCullFog (0, 7500, .25, .27, .31, 0);
	ambientPlay("ambient_mp_brecourt");

	maps\mp\_load::main();

	game["allies"] = "british";
	game["axis"] = "german";
	game["attackers"] = "allies";
	game["defenders"] = "axis";
	game["british_soldiertype"] = "commando";
	game["british_soldiervariation"] = "winter";
	game["german_soldiertype"] = "fallschirmjagercamo";
	game["german_soldiervariation"] = "winter";

	game["layoutimage"] = "mp_brecourt";
}
)gsc";

// The fields carry the punctuation around their values: x, y and z are "-1200,", "850.5," and
// "16", and waitT is ",0.6" with the comma in front. Numbers keep the file's spelling, so .5 and
// 5. are not normalised. A soldier line fills two fields, its key going to soldierT and its value
// to division. The axis, attackers, defenders and _load::main lines have no entry here and are not
// left out either, since they are fixed lines of the form.
const Fields kStockCodFields = {
    {&mymapgsc::sMain, "main()"},
    {&mymapgsc::alias, "[\"fire\"]"},
    {&mymapgsc::pathfx, "(\"fx/fire/barrelfire.efx\");"},
    {&mymapgsc::alias2, "[\"smoke\"]"},
    {&mymapgsc::pathfx1, "(\"fx/smoke/grey_smoke_slow.efx\");"},
    {&mymapgsc::alias1, "\"fire\","},
    {&mymapgsc::x, "-1200,"},
    {&mymapgsc::y, "850.5,"},
    {&mymapgsc::z, "16"},
    {&mymapgsc::waitT, ",0.6"},
    {&mymapgsc::alias3, "\"smoke\","},
    {&mymapgsc::x1, ".5,"},
    {&mymapgsc::y2, "5.,"},
    {&mymapgsc::z3, "-3"},
    {&mymapgsc::waitV, ",.7"},
    {&mymapgsc::a, "0,"},
    {&mymapgsc::b, "7500,"},
    {&mymapgsc::c, ".25,"},
    {&mymapgsc::d, ".27,"},
    {&mymapgsc::e, ".31,"},
    {&mymapgsc::f, "0"},
    {&mymapgsc::Ambient, "ambient_mp_brecourt"},
    {&mymapgsc::allies, "british"},
    {&mymapgsc::soldierT, "british_soldiertype"},
    {&mymapgsc::division, "commando"},
    {&mymapgsc::soldierV, "british_soldiervariation"},
    {&mymapgsc::weather, "winter"},
    {&mymapgsc::germanT, "german_soldiertype"},
    {&mymapgsc::germanD, "fallschirmjagercamo"},
    {&mymapgsc::germanV, "german_soldiervariation"},
    {&mymapgsc::germanW, "winter"},
    {&mymapgsc::layout1, "mp_brecourt"},
};

// A CoD2 map's main script: exponential fog first, five effects, settings the form has no field for,
// a helper function.
const char* const kToujane = R"gsc(main()
{
	setExpFog(0.00015, 0.72, 0.66, 0.55, 0);
	level._effect["dust"] = loadfx("fx/dust/dust_wind_leaves.efx");
	level._effect["smoke"] = loadfx("fx/smoke/ash_smoke.efx");
	level._effect["fire"] = loadfx("fx/fire/fire_small.efx");
	level._effect["sparks"] = loadfx("fx/misc/sparks.efx");
	level._effect["steam"] = loadfx("fx/smoke/steam_vent.efx");
	maps\mp\_fx::loopfx("dust", (1022, -350, 64), 0.4);
	maps\mp\_fx::loopfx("smoke", (-512, 1800, 8), 1.5);

	maps\mp\_load::main();
	maps\mp\_teleport::main();
	ambientPlay("ambient_africa");

	game["allies"] = "british";
	game["axis"] = "german";
	game["attackers"] = "allies";
	game["defenders"] = "axis";
	game["british_soldiertype"] = "africa";
	game["german_soldiertype"] = "africa";

	setcvar("r_glowbloomintensity0", ".25");
	setcvar("r_glowbloomintensity1", ".25");
	setcvar("r_glowskybleedintensity0", ".3");
	level.flagcount = 3;
	if (getcvar("g_gametype") == "ctf")
		thread spawn_flags();
	thread rotate_fans();
}

spawn_flags()
{
	flags = getentarray("flag", "targetname");
}

rotate_fans()
{
	fans = getentarray("fan", "targetname");
	for (i = 0; i < fans.size; i++)
		fans[i] rotateyaw(360, 2);
}

spin(angle, time)
{
	self rotateyaw(angle, time);
}
)gsc";

// The first two loadfx calls fill the two effects, and the other three are left out. The fog
// fields a to f stay empty because setExpFog is not the form's setCullFog, and the soldier
// variation and layout fields stay empty because the script has no such lines.
const Fields kToujaneFields = {
    {&mymapgsc::sMain, "main()"},
    {&mymapgsc::alias, "[\"dust\"]"},
    {&mymapgsc::pathfx, "(\"fx/dust/dust_wind_leaves.efx\");"},
    {&mymapgsc::alias2, "[\"smoke\"]"},
    {&mymapgsc::pathfx1, "(\"fx/smoke/ash_smoke.efx\");"},
    {&mymapgsc::alias1, "\"dust\","},
    {&mymapgsc::x, "1022,"},
    {&mymapgsc::y, "-350,"},
    {&mymapgsc::z, "64"},
    {&mymapgsc::waitT, ",0.4"},
    {&mymapgsc::alias3, "\"smoke\","},
    {&mymapgsc::x1, "-512,"},
    {&mymapgsc::y2, "1800,"},
    {&mymapgsc::z3, "8"},
    {&mymapgsc::waitV, ",1.5"},
    {&mymapgsc::Ambient, "ambient_africa"},
    {&mymapgsc::allies, "british"},
    {&mymapgsc::soldierT, "british_soldiertype"},
    {&mymapgsc::division, "africa"},
    {&mymapgsc::germanT, "german_soldiertype"},
    {&mymapgsc::germanD, "africa"},
};

// A CoD2 map's main script saved with CR LF: an #include, mixed-case paths and names, an effect
// looped with a fourth argument and a third loop.
const char* const kDunecrest = R"gsc(// mp_dunecrest: the map's main script
#include maps\mp\_utility;
#using_animtree("multiplayer");

Main()
{
	MAPS\MP\_LOAD::Main( ) ;
	LEVEL._Effect["dust"] = LoadFX("fx/dust/dust_wind.efx");
	maps\MP\_fx::loopfx("dust", (-1200, 850.5, 16), 0.4, (0, 0, 1));
	level._effect["fire"]	=	loadfx( "fx/fire/fire_small.efx" );
	loopFX("fire", (0, 0, 0), 2);
	maps\mp\_fx::loopfx("fire", (8, 8, 8), 3);
	SetCullFog(0, 9000, 0.5, 0.5, 0.5, 1);
	ambientPlay("ambient_france");
	game["layoutimage"] = "mp_dunecrest";
}
)gsc";

// Names match in any case, yet sMain keeps the spelling "Main()". The second effect's position
// comes from a loopFX call without a path, and the third loop finds no free fields.
const Fields kDunecrestFields = {
    {&mymapgsc::sMain, "Main()"},
    {&mymapgsc::alias, "[\"dust\"]"},
    {&mymapgsc::pathfx, "(\"fx/dust/dust_wind.efx\");"},
    {&mymapgsc::alias2, "[\"fire\"]"},
    {&mymapgsc::pathfx1, "(\"fx/fire/fire_small.efx\");"},
    {&mymapgsc::alias1, "\"dust\","},
    {&mymapgsc::x, "-1200,"},
    {&mymapgsc::y, "850.5,"},
    {&mymapgsc::z, "16"},
    {&mymapgsc::waitT, ",0.4"},
    {&mymapgsc::alias3, "\"fire\","},
    {&mymapgsc::x1, "0,"},
    {&mymapgsc::y2, "0,"},
    {&mymapgsc::z3, "0"},
    {&mymapgsc::waitV, ",2"},
    {&mymapgsc::a, "0,"},
    {&mymapgsc::b, "9000,"},
    {&mymapgsc::c, "0.5,"},
    {&mymapgsc::d, "0.5,"},
    {&mymapgsc::e, "0.5,"},
    {&mymapgsc::f, "1"},
    {&mymapgsc::Ambient, "ambient_france"},
    {&mymapgsc::layout1, "mp_dunecrest"},
};

// The whole record is compared, not just the listed fields, so text landing in a wrong field fails
// the case as well.
TEST(ScriptImport, FillsTheFormFromMapScriptsOfAnyShapeAndNamesWhatItLeavesOut)
{
    struct Case {
        const char* what;
        std::string text;
        // The expected fields that are not empty; recordWith supplies the rest.
        Fields fields;
        // Expected in file order, repeats included: three surplus loadfx calls give three entries.
        // A call is named without its arguments, its thread or its object, an assignment by its
        // left side, and a function with its parameters.
        std::vector<std::string> leftOut;
    };
    // In the game settings case, an empty key goes to the first soldier pair still open.
    // german_soldiervariation is filled first, so "one", "two" and "three" go to division, weather
    // and germanD, and "four" finds no pair left. russian_soldiertype comes after "one" has taken
    // its pair and is left out. The first defenders line passes as a fixed line and its repeat
    // does not, axis fails because its value is not german, and "Allies" fails because keys,
    // unlike function names, are matched by exact case.
    const Case cases[] = {
        {"stock CoD main", kStockCod, kStockCodFields, {}},
        {"stock CoD main with CR LF", examples::withCrLf(kStockCod), kStockCodFields, {}},
        {"CoD2 main with more than the form holds",
         kToujane,
         kToujaneFields,
         {"setExpFog", "loadfx", "loadfx", "loadfx", "maps\\mp\\_teleport::main", "setcvar", "setcvar", "setcvar",
          "level.flagcount", "if", "rotate_fans", "function spawn_flags()", "function rotate_fans()",
          "function spin(angle, time)"}},
        {"CoD2 main with CR LF, an #include and names in any case",
         examples::withCrLf(kDunecrest),
         kDunecrestFields,
         {"#include", "#using_animtree", "the 4th argument of loopfx on line 9", "maps\\mp\\_fx::loopfx"}},
        {"values keep their spelling, escapes and all",
         inMain("level._effect[\"a\\\\b\"] = loadfx(\"fx\\\\fire.efx\");\n"
                "setCullFog(-1, 5., .5, 0.25, (1), 2 * 3);\n"
                "ambientPlay (\"amb\\\"x\");\n"
                "game[\"allies\"] = \"my \\\"side\\\"\";\n"),
         {{&mymapgsc::sMain, "main()"},
          {&mymapgsc::alias, "[\"a\\\\b\"]"},
          {&mymapgsc::pathfx, "(\"fx\\\\fire.efx\");"},
          {&mymapgsc::a, "-1,"},
          {&mymapgsc::b, "5.,"},
          {&mymapgsc::c, ".5,"},
          {&mymapgsc::d, "0.25,"},
          {&mymapgsc::e, "1,"},
          {&mymapgsc::f, "2 * 3"},
          {&mymapgsc::Ambient, "amb\\\"x"},
          {&mymapgsc::allies, "my \\\"side\\\""}},
         {}},
        {"a lone CR in a comment does not end it: what follows is comment up to the LF",
         inMain("\t// ambientPlay(\"old\");\rambientPlay(\"hidden\");\n\tambientPlay(\"a\");\n"),
         {{&mymapgsc::sMain, "main()"}, {&mymapgsc::Ambient, "a"}},
         {}},
        {"lines ending CR CR LF, with trailing comments",
         "main()\r\r\n{\r\r\n\tambientPlay(\"a\"); // wind\r\r\n"
         "\tgame[\"layoutimage\"] = \"mp_x\"; // map\r\r\n}\r\r\n",
         {{&mymapgsc::sMain, "main()"}, {&mymapgsc::Ambient, "a"}, {&mymapgsc::layout1, "mp_x"}},
         {}},
        {"calls the form cannot write as they are",
         inMain("level._effect[\"a\"] = loadfx(\"fx/a.efx\", 1);\n"
                "level._effect[\"b\"] = maps\\mp\\_utility::loadfx(\"fx/b.efx\");\n"
                "level.effects[\"c\"] = loadfx(\"fx/c.efx\");\n"
                "maps\\mp\\_fx::loopfx(\"a\", level.origin, 1);\n"
                "maps\\mp\\_fx::loopfx(\"a\", (1, 2, 3));\n"
                "thread maps\\mp\\_fx::loopfx(\"a\", (1, 2, 3), 1);\n"
                "maps\\mp\\_fx::loopfx(\"a\", (1, 2, 3), , 1);\n"
                "setCullFog(0, 1, 2, 3, 4);\n"
                "setCullFog(0, , 2, 3, 4, 5);\n"
                "ambientPlay(level.sound);\n"
                "game[\"layoutimage\"] = &\"MP_X\";\n"
                "maps\\mp\\_load::main(1);\n"),
         {{&mymapgsc::sMain, "main()"}},
         {"loadfx", "maps\\mp\\_utility::loadfx", "loadfx", "maps\\mp\\_fx::loopfx", "maps\\mp\\_fx::loopfx",
          "maps\\mp\\_fx::loopfx", "maps\\mp\\_fx::loopfx", "setCullFog", "setCullFog", "ambientPlay",
          "game[\"layoutimage\"]", "maps\\mp\\_load::main"}},
        {"game settings: fixed lines, repeats and empty keys",
         inMain("game[\"german_soldiervariation\"] = \"winter\";\n"
                "game[\"\"] = \"one\";\n"
                "game[\"russian_soldiertype\"] = \"conscript\";\n"
                "game[\"\"] = \"two\";\n"
                "game[\"\"] = \"three\";\n"
                "game[\"\"] = \"four\";\n"
                "game[\"axis\"] = \"russian\";\n"
                "game[\"allies\"] = \"russian\";\n"
                "game[\"allies\"] = \"american\";\n"
                "game[\"defenders\"] = \"axis\";\n"
                "game[\"defenders\"] = \"axis\";\n"
                "game[\"hint\"] = \"x\";\n"
                "game[\"Allies\"] = \"american\";\n"
                "game[\"layoutimage\"] = \"mp_a\";\n"),
         {{&mymapgsc::sMain, "main()"},
          {&mymapgsc::germanV, "german_soldiervariation"},
          {&mymapgsc::germanW, "winter"},
          {&mymapgsc::division, "one"},
          {&mymapgsc::weather, "two"},
          {&mymapgsc::germanD, "three"},
          {&mymapgsc::allies, "russian"},
          {&mymapgsc::layout1, "mp_a"}},
         {"game[\"russian_soldiertype\"]", "game[\"\"]", "game[\"axis\"]", "game[\"allies\"]", "game[\"defenders\"]",
          "game[\"hint\"]", "game[\"Allies\"]"}},
        {"the form's statements in if and plain blocks are taken, not in developer blocks; an empty statement is "
         "passed over",
         inMain("if (getcvar(\"x\") == \"\")\n{\n\tsetCullFog(0, 1, 2, 3, 4, 5);\n}\n"
                "{ ambientPlay(\"a\"); }\n"
                "/# level._effect[\"a\"] = loadfx(\"b\"); #/\n"
                ";\n"
                "wait .05;\n"
                "level.count++;\n"
                "[[level.onStart]]();\n"),
         {{&mymapgsc::sMain, "main()"},
          {&mymapgsc::a, "0,"},
          {&mymapgsc::b, "1,"},
          {&mymapgsc::c, "2,"},
          {&mymapgsc::d, "3,"},
          {&mymapgsc::e, "4,"},
          {&mymapgsc::f, "5"},
          {&mymapgsc::Ambient, "a"}},
         {"if", "{ }", "/# #/", "wait", "level.count++", "[[level.onStart]]"}},
        {"the form's statements in a switch's cases, a loop and the unbraced body of an if are taken",
         inMain("switch (getcvar(\"g_gametype\"))\n{\ncase \"sd\":\n\tgame[\"layoutimage\"] = \"mp_a\";\n\tbreak;\n}\n"
                "for (i = 0; i < 2; i++)\n{\n\tlevel._effect[\"f\"] = loadfx(\"fx/f.efx\");\n}\n"
                "if (getcvar(\"x\") == \"1\")\n\twait 1;\nelse\n\tambientPlay(\"a\");\n"
                "while (0)\n\tambientPlay(\"b\");\n"),
         {{&mymapgsc::sMain, "main()"},
          {&mymapgsc::layout1, "mp_a"},
          {&mymapgsc::alias, "[\"f\"]"},
          {&mymapgsc::pathfx, "(\"fx/f.efx\");"},
          {&mymapgsc::Ambient, "a"}},
         {"switch", "for", "if", "while"}},
        {"a loopfx with more arguments than three",
         inMain("maps\\mp\\_fx::loopfx(\"a\", (1, 2, 3), 4,\n\t(0, 0, 1), 5, 6);\n"
                "loopFX(\"b\", (4, 5, 6), 7, 8, 9);\n"),
         {{&mymapgsc::sMain, "main()"},
          {&mymapgsc::alias1, "\"a\","},
          {&mymapgsc::x, "1,"},
          {&mymapgsc::y, "2,"},
          {&mymapgsc::z, "3"},
          {&mymapgsc::waitT, ",4"},
          {&mymapgsc::alias3, "\"b\","},
          {&mymapgsc::x1, "4,"},
          {&mymapgsc::y2, "5,"},
          {&mymapgsc::z3, "6"},
          {&mymapgsc::waitV, ",7"}},
         {"the 4th to 6th arguments of loopfx on line 4", "the 4th and 5th arguments of loopFX on line 5"}},
        {"main's head as written, the first main the one read",
         "main( /* the map */ )\n{\n\tambientPlay(\"a\");\n}\nMAIN()\n{\n\tambientPlay(\"b\");\n}\n",
         {{&mymapgsc::sMain, "main( /* the map */ )"}, {&mymapgsc::Ambient, "a"}},
         {"function MAIN()"}},
        {"an empty main", "main(){}", {{&mymapgsc::sMain, "main()"}}, {}},
        {"UO-style main with animations, a cast, do-while and a developer function",
         "#using_animtree(\"generic_human\");\n"
         "main()\n{\n\tambientPlay(\"ambient_mp_bocage\");\n"
         "\tlevel.fade = (int)(level.time * 10);\n"
         "\tdo\n\t\twait .5;\n\twhile (!isDefined(level.ready));\n"
         "\tself UseAnimTree(#animtree);\n"
         "\tself setanimknobrestart(, %stand_alert2aim);\n"
         "\tbreakpoint;\n}\n"
         "/#\ndebug_bocage()\n{\n\tlevel.x = level.a ? 1 : 0x10;\n}\n#/\n",
         {{&mymapgsc::sMain, "main()"}, {&mymapgsc::Ambient, "ambient_mp_bocage"}},
         {"#using_animtree", "level.fade", "do", "UseAnimTree", "setanimknobrestart", "breakpoint",
          "function debug_bocage()"}},
    };
    for (const Case& c : cases) {
        // If read refuses, this is an empty import and the checks below fail too, but the loop
        // still goes on to the other cases.
        const ScriptImport::Imported imported = expectImported(c.text);
        EXPECT_EQ(examples::differences(imported.record, recordWith(c.fields)), "") << c.what;
        // A compound statement is listed even when the form took something from inside it: the if
        // around setCullFog appears here while a to f are filled. What is left over inside it gets
        // no entry of its own, as with the second ambientPlay under while (0).
        EXPECT_EQ(imported.leftOut, c.leftOut) << c.what;
        if (c.leftOut.empty()) {
            // Fixed lines such as maps\mp\_load::main() count as part of the form, so the stock
            // script gets this ending as well.
            EXPECT_TRUE(imported.note.ends_with("; it holds nothing else")) << c.what;
        }
    }
}

// The count of fields equals the length of the matching list above: 21 for kToujaneFields, 23 for
// kDunecrestFields and 32 for kStockCodFields. The other statements are the left-out entries that
// are neither functions nor # lines: 14 entries for kToujane make 11 statements and 3 functions.
TEST(ScriptImport, TheNoteCountsTheFieldsInTheFileAndWhatElseItKeeps)
{
    struct Case {
        const char* fileName;
        std::string text;
        std::string note;
    };
    // The fog script covers the singular wording: main() is its one field, and setExpFog its one
    // other statement, so the note says "is" and "it is".
    const Case cases[] = {
        {"mp_toujane.gsc", kToujane,
         "mp_toujane.gsc: 21 of the form's fields are in this file; its other 11 statements and 3 functions are "
         "kept as they are"},
        // The third loopfx is a statement of its own; the 4th argument of the first stays in its statement.
        {"mp_dunecrest.gsc", kDunecrest,
         "mp_dunecrest.gsc: 23 of the form's fields are in this file; its other 1 statement and 2 #include lines are "
         "kept as they are"},
        {"mp_fog.gsc", inMain("setExpFog(0.0001, 0.5, 0.5, 0.5, 0);\n"),
         "mp_fog.gsc: 1 of the form's fields is in this file; its other 1 statement is kept as it is"},
        {"mp_brecourt.gsc", kStockCod,
         "mp_brecourt.gsc: 32 of the form's fields are in this file; it holds nothing else"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(expectImported(c.text, c.fileName).note, c.note) << c.fileName;
}

// Some pick lists used and some left empty, so that keys and values of one pair differ in emptiness.
mymapgsc pickListsMixed()
{
    // A pair with an empty key is saved under game[""], so reading it back depends on which pairs
    // are still open at that line. Mixing set and empty keys tests that, where an all-empty or
    // fully filled record would not.
    mymapgsc r = examples::untouchedWindowRecord();
    r.division = "veteran";
    r.soldierV = "russian_soldiervariation";
    r.germanT = "german_soldiertype";
    r.germanW = "winter";
    return r;
}

// Splits at CR LF alone. A text that ends with a line break gives an empty last entry, as "a\r\n"
// gives "a" and "", so joined can rebuild the text exactly.
std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0;;) {
        const std::size_t end = text.find("\r\n", at);
        lines.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
        if (end == std::string_view::npos)
            return lines;
        // Skips both characters of the CR LF. When that was the end of the text, the next search
        // fails and adds the empty last entry.
        at = end + 2;
    }
}

// Puts the break between entries and none after the last, which makes it the inverse of linesOf
// when given CR LF.
std::string joined(const std::vector<std::string>& lines, std::string_view lineBreak)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i)
        text.append(i > 0 ? lineBreak : "").append(lines[i]);
    return text;
}

using Edit = std::function<std::string(const std::string&)>;

// The empty entry after the last line break is changed too, so an edit that adds a tab leaves that
// tab at the very end of the text, after the final break.
Edit eachLine(std::function<std::string(const std::string&)> change)
{
    // Captures change by value because the returned function outlives this call's parameter.
    return [change](const std::string& text) {
        std::vector<std::string> lines = linesOf(text);
        for (std::string& line : lines)
            line = change(line);
        return joined(lines, "\r\n");
    };
}

std::string withoutTrailingBlanks(const std::string& line)
{
    // On a line of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is an empty string. For "a \t" it gives 0, and one character is kept.
    return line.substr(0, line.find_last_not_of(" \t") + 1);
}

std::string withoutBlankLines(const std::string& text)
{
    std::vector<std::string> kept;
    for (const std::string& line : linesOf(text))
        if (line.find_first_not_of(" \t") != std::string::npos)
            kept.push_back(line);
    // The empty entry after the final line break was dropped with the blank lines, so the break
    // has to be added back.
    return joined(kept, "\r\n") + "\r\n";
}

// Works on CR LF text with at least five entries from linesOf, as the fixed index below would
// otherwise run past the end.
std::string withComments(const std::string& text)
{
    std::vector<std::string> lines = linesOf(text);
    lines.insert(lines.begin() + 2, "\t// the effects, then the fog");
    // Index 5 counts the line just inserted, so this is the text's original fifth line. The
    // comment is closed on the same line and hides none of the code.
    lines[5] += " /* fire */";
    // Inserted last, since a new first line would shift the two positions used above.
    lines.insert(lines.begin(), "// mp_harbor, saved by the tool and edited by hand");
    return joined(lines, "\r\n");
}

// The other helpers split at CR LF and would see this result as a single line, so this has to be
// the last of the edits when they are combined.
std::string lfOnly(const std::string& text)
{
    return joined(linesOf(text), "\n");
}

// Tries each edit on each record, so a layout problem that shows only with empty pick lists is
// found as well.
TEST(ScriptImport, TheToolsOwnFileOpensIntoTheFieldsItWasSavedFromAfterAnyEditorChange)
{
    // clang-format off
    const std::pair<const char*, Edit> edits[] = {
        {"as saved", [](const std::string& t) { return t; }},
        {"without the last line break", [](const std::string& t) { return t.substr(0, t.size() - 2); }},
        {"a tab before each line", eachLine([](const std::string& l) { return "\t" + l; })},
        {"four spaces before each line", eachLine([](const std::string& l) { return "    " + l; })},
        {"trailing spaces stripped", eachLine(withoutTrailingBlanks)},
        {"an extra final line break", [](const std::string& t) { return t + "\r\n"; }},
        {"LF line breaks", lfOnly},
        {"blank lines removed", withoutBlankLines},
        {"comments added", withComments},
        {"all at once",
         [](const std::string& t) {
             // Read from the inside out. Stripping comes before the tab is added, so a blank line
             // becomes a lone tab, which withoutBlankLines still counts as blank and removes.
             // Comments go in while the breaks are CR LF, lfOnly then converts them, and the extra
             // final break is therefore a plain LF.
             return lfOnly(withComments(withoutBlankLines(eachLine([](const std::string& l) {
                 return "\t" + withoutTrailingBlanks(l);
             })(t)))) + "\n";
         }},
    };
    // clang-format on
    // clang-format off
    const std::pair<const char*, mymapgsc> records[] = {
        {"the untouched window", examples::untouchedWindowRecord()},
        {"every pick list used", examples::pickListsUsedRecord()},
        {"some pick lists used", pickListsMixed()},
    };
    // clang-format on
    for (const auto& [recordName, record] : records) {
        // The break is added here, and the "without the last line break" edit cuts exactly these
        // two characters.
        const std::string saved = record.sHead() + "\r\n";
        for (const auto& [editName, edit] : edits) {
            const ScriptImport::Imported imported = expectImported(edit(saved));
            EXPECT_EQ(examples::differences(imported.record, record), "") << recordName << ", " << editName;
            // The count stays at 32 for records with empty pick lists too, because a field counts
            // by having its place in the file, not by having text.
            EXPECT_EQ(imported.note, "mp_test.gsc: 32 of the form's fields are in this file; it holds nothing else")
                << recordName << ", " << editName;
        }
    }
}

// Checks where and why read refuses. For syntax errors the expected message is taken from
// gsc::Parser itself, so rewording a parser message does not break this test.
TEST(ScriptImport, RefusesWhatTheScriptReaderRefusesAndAFileWithoutMain)
{
    struct Case {
        const char* what;
        std::string text;
        // Columns start at 1 and a tab counts as one. In the unclosed call the tab is column 1,
        // setCullFog takes 2 to 11 and the ( is 12, which puts the ; that stands where a ) is due
        // at column 29.
        int line; // of the reader's first error; 0 for none
        int column;
    };
    // clang-format off
    const Case cases[] = {
        {"a call not closed", inMain("\tsetCullFog(0, 1, 2, 3, 4, 5;\n\tambientPlay(\"a\");\n"), 3, 29},
        {"a string not closed, after a first error", inMain("\tambientPlay(\"a\"\n\tgame[\"x] = 1;\n"), 3, 17},
        {"an error in another function", inMain("") + "rotate()\n{\n\twait ;\n}\n", 6, 7},
        {"an arena file", "{\nmap \"mp_toujane\"\n}\n", 1, 1},
        {"no main", "rotate()\n{\n\tmain();\n}\n", 0, 0},
        {"an empty file", "", 0, 0},
        {"comments alone", "// main()\n/* main() { } */\n", 0, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case runs with LF and with CR LF and expects the same position, so CR LF must count
        // as one line break and must not move a column.
        for (const std::string& text : {c.text, examples::withCrLf(c.text)}) {
            const auto read = ScriptImport::read(text, "mp_test.gsc", windowBeforeOpen());
            const auto* refusal = std::get_if<diagnostic::Diagnostic>(&read);
            // refusal is dereferenced in all the checks below, so the test has to stop if read
            // accepted the text.
            ASSERT_NE(refusal, nullptr) << c.what;
            // These scripts are refused for having no main(), so there is no parser error to
            // compare with. A call to main() inside another function and a main() inside comments
            // do not count as one.
            if (c.line == 0) {
                EXPECT_EQ(refusal->code, diagnostic::Code::NoMain) << c.what;
                EXPECT_EQ(refusal->message, "it holds no main() function") << c.what;
                continue;
            }
            // Parses the same text that read got, line breaks included, to get the errors that
            // read should have based its refusal on.
            const gsc::ParseResult parsed = gsc::Parser::parse(text);
            // front() below needs at least one error.
            ASSERT_FALSE(parsed.errors.empty()) << c.what;
            EXPECT_EQ(refusal->position.line, c.line) << c.what;
            EXPECT_EQ(refusal->position.column, c.column) << c.what;
            // Only the first error is passed on: in the case with the unclosed string, the
            // position is that of the unclosed call before it.
            EXPECT_EQ(refusal->message, parsed.errors.front().message) << c.what;
        }
    }
}

// Numbers, names and paths as a mapper types them into the boxes, with the punctuation the boxes hold.
class RandomRecord {
public:
    // Prints the seed as a side effect of seedFrom, so each run can be repeated from its output.
    RandomRecord() : seed_(seedFrom("TAVRIK_IMPORT_SEED")), random_(seed_) {}

    unsigned seed() const { return seed_; }

    // The result depends on all the draws made before it, so a failing round is reached again by
    // starting from the same seed and running the rounds before it. Adding, removing or moving a
    // draw changes the records that a known seed gives.
    mymapgsc next()
    {
        mymapgsc r = examples::windowFixedTexts();
        // Spellings of main's head that must come back unchanged, case and inner blank included.
        r.sMain = pick({"main()", "Main()", "main( )", "MAIN()"});
        r.alias = "[\"" + name() + "\"]";
        r.pathfx = "(\"fx/" + name() + "/" + name() + ".efx\");";
        r.alias2 = "[\"" + name() + "\"]";
        r.pathfx1 = "(\"fx/" + name() + ".efx\");";
        // Drawn apart from alias and alias2, so a loop mostly names an effect that was not loaded.
        // The import must therefore fill the fields by the order of the statements and not by
        // matching names.
        for (Field field : {&mymapgsc::alias1, &mymapgsc::alias3})
            r.*field = "\"" + name() + "\",";
        // These are followed by another value in their call, so the comma belongs to the field. z,
        // z3 and f end their group and have none.
        for (Field field : {&mymapgsc::x, &mymapgsc::y, &mymapgsc::x1, &mymapgsc::y2, &mymapgsc::a, &mymapgsc::b,
                            &mymapgsc::c, &mymapgsc::d, &mymapgsc::e})
            r.*field = number() + ",";
        for (Field field : {&mymapgsc::z, &mymapgsc::z3, &mymapgsc::f})
            r.*field = number();
        // The wait time follows the closing parenthesis of the position, so its comma comes first.
        for (Field field : {&mymapgsc::waitT, &mymapgsc::waitV})
            r.*field = "," + number();
        r.Ambient = maybe(name());
        r.allies = pick({"", "american", "british", "russian", name()});
        // Keys come from a fixed choice because an unknown key, like "hint" in the table above, is
        // left out and would not come back in a field. The key is drawn apart from allies, so the
        // two may name different sides.
        r.soldierT = pick({"", "american_soldiertype", "british_soldiertype", "russian_soldiertype"});
        r.soldierV = pick({"", "american_soldiervariation", "british_soldiervariation", "russian_soldiervariation"});
        r.germanT = pick({"", "german_soldiertype"});
        r.germanV = pick({"", "german_soldiervariation"});
        // The values beside those keys may be any name or empty, so a set key can meet an empty
        // value and the reverse.
        for (Field field :
             {&mymapgsc::division, &mymapgsc::weather, &mymapgsc::germanD, &mymapgsc::germanW, &mymapgsc::layout1})
            r.*field = maybe(name());
        return r;
    }

private:
    // Runs once, from the constructor, and prints the seed with the setting that repeats the run.
    static unsigned seedFrom(const char* variable)
    {
        const char* set = std::getenv(variable);
        // strtoul gives 0 for text that does not start with a number, and the run then uses seed
        // 0. The line printed below shows the seed really used.
        const unsigned seed = set ? static_cast<unsigned>(std::strtoul(set, nullptr, 10)) : 20261222u;
        std::printf("import seed %u (replay with %s=%u)\n", seed, variable, seed);
        return seed;
    }

    // choices must not be empty, as the remainder is taken by its size.
    std::string pick(std::vector<std::string> choices) { return choices[random_() % choices.size()]; }

    // Gives an empty string one time in four on average. The caller has drawn the text by then, so
    // the generator moves on by the same draws whether the text is kept or not.
    std::string maybe(std::string text) { return random_() % 4 == 0 ? "" : text; }

    // Gives 1 to 12 characters, never an empty name. The letters include no quote or backslash, so
    // escapes are left to the tables above.
    std::string name()
    {
        static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
        std::string text;
        // The length is drawn once, before the first letter, and stays fixed while the text grows
        // to it.
        for (std::size_t n = 1 + random_() % 12; text.size() < n;)
            text += kLetters[random_() % kLetters.size()];
        return text;
    }

    // Covers the spellings a number may have in a box. With the digits 42 these are -42, .42, 42.,
    // 42 followed by a fraction such as 42.7, and plain 42. They are built as text because the
    // import must return the spelling and not just the value.
    std::string number()
    {
        const std::string digits = std::to_string(random_() % 100000);
        switch (random_() % 5) {
        case 0:
            return "-" + digits;
        case 1:
            return "." + digits;
        case 2:
            return digits + ".";
        case 3:
            return digits + "." + std::to_string(random_() % 1000);
        default:
            return digits;
        }
    }

    // Declared before random_, because members are initialised in this order and the constructor
    // seeds random_ from it.
    unsigned seed_;
    // The standard fixes this engine's output for a given seed, and the draws use % where a
    // library distribution could differ between implementations.
    std::mt19937 random_;
};

TEST(ScriptImport, RandomRecordsComposedByTheToolOpenIntoTheSameFields)
{
    // One generator serves all the rounds, so the failure messages give both the seed and the
    // round.
    RandomRecord random;
    for (int round = 0; round < 2000; ++round) {
        const mymapgsc record = random.next();
        // Composes the record as the tool saves it, then reads it over a window whose boxes hold
        // other text.
        const ScriptImport::Imported imported = expectImported(record.sHead() + "\r\n");
        // ASSERT stops at the first bad record, since one cause would otherwise fail a great many
        // of the rounds.
        ASSERT_EQ(examples::differences(imported.record, record), "")
            << "seed " << random.seed() << ", round " << round;
        // Equal fields alone would not show a line that was written but not recognised, so the
        // left-out list must be empty as well.
        ASSERT_EQ(imported.leftOut, std::vector<std::string>{}) << "seed " << random.seed() << ", round " << round;
    }
}

} // namespace
