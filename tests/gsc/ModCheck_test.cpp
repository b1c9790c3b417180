/*
 * Runs gsc::ModCheck over short scripts and compares the problems it finds with the ones written
 * in each test. Most tests go through check(), which parses the source, expects no syntax errors,
 * and hands the tree, the text, the script's path and the games to ModCheck. The two describe()
 * overloads turn found and expected problems into the same text, so a difference in place,
 * severity, wording, order or count shows up as differing lines. Files a script refers to must be
 * in the examples::ModFolder before the check runs. The last two tests ask ModFiles and
 * StockScripts directly, with no script checked.
 */
#include "ModFolder.h"
#include "gsc/KnownScripts.h"
#include "gsc/ModCheck.h"
#include "gsc/Parser.h"
#include "gsc/StockScripts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gsc::Severity;

// One problem a test waits for. Line and column count from 1, and a tab counts as one column, so
// code after a single leading tab begins in column 2.
struct Expected {
    int line;
    int column;
    Severity severity;
    std::string message;
};

// One script and the problems it must give, listed in the order they are reported, since the
// comparison is of the joined text. An empty list means the script must pass without a word.
struct Case {
    const char* name;
    std::string source;
    std::vector<Expected> found;
};

// u8string() gives char8_t elements, which a std::string cannot be made from directly, so the
// bytes are copied one by one. The result is UTF-8 on Windows too, where path.string() would use
// the narrow code page.
std::string utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// Builds the text expected when a path is found neither in the mod nor among the stock scripts.
// The path is repeated with the letter case given here.
std::string noScript(const examples::ModFolder& mod, const std::string& path)
{
    return "no script " + path + " under " + mod.rootText() + " and no stock script of that name: check the path";
}

// `where` is either a mod script with its file path in brackets or the words "the stock script"
// and a path, so one helper serves both kinds of message.
std::string noFunction(const std::string& name, const std::string& where)
{
    return "no function \"" + name + "\" in " + where + ": check the name";
}

// `takes` is text and not a number because a function without parameters is worded "takes none".
// For spawnit(a) called with two values the arguments are "spawnit", "1" and 2.
std::string tooMany(const std::string& name, const std::string& takes, int given)
{
    return "too many arguments: \"" + name + "\" takes " + takes + ", this call gives " + std::to_string(given)
           + "; the game accepts the call, but the function does not see the extra ones";
}

std::string unloaded(const std::string& effect)
{
    return "the effect \"" + effect + "\" is played here, but no level._effect[\"" + effect + "\"] line loads it";
}

// Writes each problem as "line:column: severity: message" on a line of its own, and nothing for an
// empty list. Code and length are left out, so a test that cares about those has to look at the
// diagnostics themselves.
std::string describe(const std::vector<gsc::Diagnostic>& found)
{
    std::string all;
    for (const gsc::Diagnostic& d : found)
        all += std::to_string(d.position.line) + ":" + std::to_string(d.position.column) + ": "
               + (d.severity == Severity::Error ? "error: " : "warning: ") + d.message + "\n";
    return all;
}

// Must keep exactly the format of the overload above: the tests compare the two strings, so a
// change to one alone would fail them.
std::string describe(const std::vector<Expected>& expected)
{
    std::string all;
    for (const Expected& e : expected)
        all += std::to_string(e.line) + ":" + std::to_string(e.column) + ": "
               + (e.severity == Severity::Error ? "error: " : "warning: ") + e.message + "\n";
    return all;
}

// Parses first because ModCheck works on the tree and needs the source beside it. An empty `file`
// stands for a script in no mod folder; leaving out `games` checks for all of them.
std::vector<gsc::Diagnostic> check(const std::string& source, const std::filesystem::path& file,
                                   gsc::Games games = gsc::Games::all())
{
    const gsc::ParseResult read = gsc::Parser::parse(source);
    // The streamed part runs only when the expectation fails, so errors[0] is not touched while
    // the list is empty.
    EXPECT_TRUE(read.errors.empty()) << read.errors[0].message;
    // Made anew for each call, so what it holds from one check cannot reach the next one, which
    // may see other files under the same path.
    gsc::KnownScripts known;
    return gsc::ModCheck::of(read.script, source, file, known, games);
}

// Only mp_test.gsc is written here; the cases also lean on scripts the ModFolder brings with it,
// such as mp_test_fx, _helper, _utility and _broken. Changing those changes what these cases
// expect.
TEST(GscModCheck, AMapScriptIsCheckedAgainstItsModsScriptsAndTheStockOnes)
{
    const examples::ModFolder mod("names");
    // Messages about a function lacking in a mod's script quote that script's full path, so the
    // paths are worked out from the root of this run's folder.
    const std::string fx = utf8(mod.root() / "maps" / "mp" / "mp_test_fx.gsc");
    const std::string utility = utf8(mod.root() / "maps" / "mp" / "_utility.gsc");
    const std::vector<Case> cases = {
        {"the map calls its _fx script, which loads the effect it plays, and the stock _load",
         "main()\n{\n\tmaps\\mp\\mp_test_fx::main();\n\tmaps\\mp\\_load::main();\n"
         "\tmaps\\mp\\_fx::loopfx(\"fire\", (0, 0, 0), 1);\n}\n",
         {}},
        {"a typo in a script's name is a warning at the path, once with the count of its calls: the mod may be "
         "checked without all its files",
         "main()\n{\n\tmaps\\mp\\_laod::main();\n\tlevel thread MAPS\\MP\\_LAOD::main();\n}\n",
         {{3, 2, Severity::Warning, noScript(mod, "maps\\mp\\_laod") + " (2 calls in this file name it)"}}},
        {"a function a script of the mod or a stock script does not have",
         "main()\n{\n\tmaps\\mp\\mp_test_fx::mian();\n\tmaps\\mp\\_load::mian();\n\tf = maps\\mp\\_load::nothere;\n}\n",
         {{3, 2, Severity::Error, noFunction("mian", "maps\\mp\\mp_test_fx (" + fx + ")")},
          {4, 2, Severity::Error, noFunction("mian", "the stock script maps\\mp\\_load")},
          {5, 6, Severity::Error, noFunction("nothere", "the stock script maps\\mp\\_load")}}},
        {"paths and names in any letter case, a file in another case than called",
         "MAIN()\n{\n\tMaps\\MP\\MP_Test_FX::Main();\n\tMAPS\\MP\\_LOAD::MAIN();\n\tmaps\\mp\\_helper::HELPER(1, "
         "2);\n}\n",
         {}},
        {"more arguments than parameters, in the file, the mod and the stock scripts, a warning as the games "
         "compile them; fewer are allowed",
         "main()\n{\n\tspawnit(1, 2);\n\tself thread spawnit(1);\n\tspawnit();\n\tmaps\\mp\\_helper::helper(1, 2, 3);\n"
         "\tmaps\\mp\\_load::main(level);\n\tmaps\\mp\\_fx::loopfx(\"fire\", (0, 0, 0), 1, 2, 3, 4, 5, 6);\n}\n"
         "spawnit(a)\n{\n}\n",
         {{3, 2, Severity::Warning, tooMany("spawnit", "1", 2)},
          {6, 2, Severity::Warning, tooMany("maps\\mp\\_helper::helper", "2", 3)},
          {7, 2, Severity::Warning, tooMany("maps\\mp\\_load::main", "none", 1)},
          {8, 2, Severity::Warning, tooMany("maps\\mp\\_fx::loopfx", "7", 8)},
          {8, 22, Severity::Warning, unloaded("fire")}}},
        {"a function defined twice, the second time in another letter case",
         "main()\n{\n}\n\nsetup()\n{\n}\n\nMain()\n{\n}\n",
         {{9, 1, Severity::Error,
           "a second function \"Main\" in this file (the first is on line 1): the game refuses the script; "
           "rename or remove one"}}},
        {"includes: a missing one, and bare calls resolved to the included files' functions",
         "#include maps\\mp\\_utilty;\n#include maps\\mp\\_helper;\n#include maps\\mp\\_utility;\n\nmain()\n{\n"
         "\thelper(1, 2, 3);\n\townhelper(1);\n\tsetup();\n\tmaps\\mp\\_fx::loopfx(\"dust\", (0, 0, 0), 1);\n}\n",
         {{1, 10, Severity::Warning, noScript(mod, "maps\\mp\\_utilty")},
          {7, 2, Severity::Warning, tooMany("helper", "2", 3)},
          {8, 2, Severity::Warning, tooMany("ownhelper", "none", 1)}}},
        {"a reference names a function of the file or its includes, never a builtin: a typo is an error",
         "#include maps\\mp\\_helper;\nmain()\n{\n\tlevel.a = ::Callback_StartGametype;\n\tlevel.b = ::later;\n"
         "\tlevel.c = ::helper;\n\tthread [[level.a]](1, 2, 3);\n}\nlater()\n{\n}\n",
         {{4, 14, Severity::Error,
           "no function \"Callback_StartGametype\" in this file or the scripts it includes, so the game refuses the "
           "script: check the name"}}},
        {"a reference is not held to the includes when one of them is missing",
         "#include maps\\mp\\_helpr;\nmain()\n{\n\tlevel.a = ::elsewhere;\n}\n",
         {{1, 10, Severity::Warning, noScript(mod, "maps\\mp\\_helpr")}}},
        {"the mod's own script takes the place of the stock one of its path",
         "main()\n{\n\tmaps\\mp\\_utility::exploder(1);\n}\n",
         {{3, 2, Severity::Error, noFunction("exploder", "maps\\mp\\_utility (" + utility + ")")}}},
        {"unknown bare names are the game's own, and a script that does not read is not held to its names",
         "main()\n{\n\tprintln(\"x\", 1, 2, 3);\n\tself playsound(\"x\");\n\tmaps\\mp\\_broken::third(1, 2);\n"
         "\tmaps\\mp\\_broken::first();\n}\n",
         {}},
        {"an effect loaded in no script the map calls is still warned about",
         "main()\n{\n\tmaps\\mp\\mp_test_fx::main();\n\tmaps\\mp\\_fx::loopfx(\"smoke\", (0, 0, 0), 1);\n"
         "\tmaps\\mp\\_fx::loopfx(\"dust\", (0, 0, 0), 1);\n}\n",
         {{4, 22, Severity::Warning, unloaded("smoke")}, {5, 22, Severity::Warning, unloaded("dust")}}},
    };
    for (const Case& c : cases) {
        // The cases share one path, so each script takes the place of the one before it. Being
        // below maps/mp is what lets the check find the mod's root from the file's path.
        const std::filesystem::path file = mod.write("maps/mp/mp_test.gsc", c.source);
        EXPECT_EQ(describe(check(c.source, file)), describe(c.found)) << c.name;
    }
}

// An effect file is known when the stock scripts load it (in any letter case, either slash) or the mod
// holds it; a script in no mod folder has nowhere to look, so its paths are not held to it.
TEST(GscModCheck, AnEffectFileIsTheGamesOwnOrTheModsOrAWarning)
{
    const examples::ModFolder mod("effects");
    mod.write("fx/own/spark.efx", "effect\n");
    // Effects "a" to "c" are known: a stock path, the same path in capitals with backslashes
    // (doubled once for C++ and once for the script), and the file written above. "d" is misspelt
    // and "e" names a folder. The loopfx calls play each effect that is loaded, so the only
    // warnings left are about the files.
    const std::string source =
        "main()\n{\n\tlevel._effect[\"a\"] = loadfx(\"fx/dust/dust_wind_brown.efx\");\n"
        "\tlevel._effect[\"b\"] = loadfx(\"FX\\\\Dust\\\\DUST_WIND_BROWN.efx\");\n"
        "\tlevel._effect[\"c\"] = loadfx(\"fx/own/spark.efx\");\n"
        "\tlevel._effect[\"d\"] = loadfx(\"fx/dust/dust_wind_brwn.efx\");\n"
        "\tlevel._effect[\"e\"] = loadfx(\"fx/own/\");\n"
        "\tmaps\\mp\\_fx::loopfx(\"a\", (0, 0, 0), 1);\n\tmaps\\mp\\_fx::loopfx(\"b\", (0, 0, 0), 1);\n"
        "\tmaps\\mp\\_fx::loopfx(\"c\", (0, 0, 0), 1);\n\tmaps\\mp\\_fx::loopfx(\"d\", (0, 0, 0), 1);\n"
        "\tmaps\\mp\\_fx::loopfx(\"e\", (0, 0, 0), 1);\n}\n";
    const auto missing = [&](const std::string& path) {
        return "the effect file \"" + path
               + "\" is not one the game's own scripts load, nor is it below the mod folder " + mod.rootText()
               + ": check its folders and spelling, or pick the effect from the effects catalogue";
    };
    const std::filesystem::path file = mod.write("maps/mp/mp_test_fx.gsc", source);
    EXPECT_EQ(describe(check(source, file)),
              describe(std::vector<Expected>{{6, 30, Severity::Warning, missing("fx/dust/dust_wind_brwn.efx")},
                                             {7, 30, Severity::Warning, missing("fx/own/")}}));
    EXPECT_EQ(describe(check(source, {})), "");
    // The effect paths known are CoD2's: a script for CoD or UO loads its own game's, which they are not.
    for (const gsc::Game game : {gsc::Game::CoD, gsc::Game::UO})
        EXPECT_EQ(describe(check(source, file, game)), "") << gsc::nameOf(game);
    // Naming CoD2 alone must give the same two warnings as the default of all games.
    EXPECT_EQ(describe(check(source, file, gsc::Game::CoD2)), describe(check(source, file)));
}

TEST(GscModCheck, AScriptWithNoFileKnowsOnlyItselfAndTheStockScripts)
{
    const std::string source = "main()\n{\n\tmaps\\mp\\mp_test_fx::main();\n\tmaps\\mp\\_load::main(1);\n"
                               "\tmaps\\mp\\_load::main();\n}\nmain()\n{\n}\n";
    const std::string noMod = ", and this script is in no mod folder (one holding \"maps\") to look in: check the path";
    EXPECT_EQ(describe(check(source, {})),
              describe(std::vector<Expected>{
                  {3, 2, Severity::Warning, "no stock script of the name maps\\mp\\mp_test_fx" + noMod},
                  {4, 2, Severity::Warning, tooMany("maps\\mp\\_load::main", "none", 1)},
                  {7, 1, Severity::Error,
                   "a second function \"main\" in this file (the first is on line 1): the game refuses the script; "
                   "rename or remove one"}}));
}

// Each kind of problem has its own code, and its place covers the text it is about, as an editor marks it.
TEST(GscModCheck, EachKindOfProblemHasItsCodeAndCoversItsText)
{
    const examples::ModFolder mod("codes");
    const std::string source = "main()\n{\n\tmaps\\mp\\_laod::main();\n\tmaps\\mp\\_load::mian();\n"
                               "\tmaps\\mp\\_load::main(1);\n\tgame[\"\"] = \"x\";\n"
                               "\tmaps\\mp\\_fx::loopfx(\"smoke\", (0, 0, 0), 1);\n}\nMain()\n{\n}\n";
    struct Wanted {
        gsc::Code code;
        std::string covered;
    };
    // In the order of the source, which is the order of the report. Both an unknown function and a
    // surplus argument are marked at the script path before the `::`, while a second definition is
    // marked at its name alone.
    const std::vector<Wanted> wanted = {
        {gsc::Code::UnknownScript, "maps\\mp\\_laod"},    {gsc::Code::UnknownFunction, "maps\\mp\\_load"},
        {gsc::Code::TooManyArguments, "maps\\mp\\_load"}, {gsc::Code::EmptySettingKey, "\"\""},
        {gsc::Code::EffectNotLoaded, "\"smoke\""},        {gsc::Code::SecondFunction, "Main"},
    };
    const std::vector<gsc::Diagnostic> found = check(source, mod.write("maps/mp/mp_test.gsc", source));
    // Stops the test on a different count, since the loop below indexes both lists with the same
    // i.
    ASSERT_EQ(found.size(), wanted.size()) << describe(found);
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const gsc::Diagnostic& d = found[i];
        EXPECT_EQ(diagnostic::nameOf(d.code), diagnostic::nameOf(wanted[i].code)) << d.message;
        EXPECT_EQ(source.substr(d.position.offset, d.length), wanted[i].covered) << d.message;
    }
}

// A file of thousands of functions of one name, in two letter cases: the second and every later one is an
// error naming the first, the earliest listed and the rest counted; a call is checked against the most
// parameters any of them takes.
TEST(GscModCheck, EveryFunctionDefinedAgainNamesTheFirstAndCallsTakeTheMostParameters)
{
    std::string source = "spawn(a)\n{\n\tspawn(1, 2);\n\tspawn(1, 2, 3);\n}\n";
    for (int i = 0; i < 3000; ++i)
        source += i % 2 ? "Spawn(a, b)\n{\n}\n" : "spawn()\n{\n}\n";
    const std::vector<gsc::Diagnostic> found = check(source, {});
    // There are 3001 problems, one call and 3000 repeated definitions. The first 1000 are listed
    // and one closing note counts the remaining 2001.
    ASSERT_EQ(found.size(), 1001u);
    EXPECT_EQ(found[0].message, tooMany("spawn", "2", 3));
    EXPECT_EQ(found[0].position.line, 4);
    for (std::size_t i = 1; i < 1000; ++i) {
        EXPECT_EQ(found[i].position.line, static_cast<int>(3 * i + 3)) << i;
        EXPECT_EQ(found[i].message, std::string("a second function \"") + (i % 2 ? "spawn" : "Spawn")
                                        + "\" in this file (the first is on line 1): the game refuses the script; "
                                          "rename or remove one")
            << i;
    }
    EXPECT_EQ(found.back().message, "the check lists only the first 1000 problems of the script's statements: 2001 "
                                    "more after this one are not shown");
}

TEST(GscModCheck, TheRootIsTheNearestFolderHoldingMapsInAnyLetterCase)
{
    const examples::ModFolder mod("root");
    const std::filesystem::path deep = mod.write("Maps/MP/sub/mp_deep.gsc", "main()\n{\n}\n");
    // This script has two folders above it that hold maps: nested and the mod's root. The nearer
    // one must win.
    const std::filesystem::path inner = mod.write("nested/maps/mp/mp_inner.gsc", "main()\n{\n}\n");
    const std::filesystem::path beside = mod.write("animscripts/own.gsc", "main()\n{\n}\n");
    gsc::ModFiles files;
    EXPECT_EQ(files.rootOf(deep), mod.root());
    EXPECT_EQ(files.rootOf(inner), mod.root() / "nested");
    EXPECT_EQ(files.rootOf(beside), mod.root()) << "a script beside maps/, in animscripts/";
    // `maps` as a file is no mod's folder.
    const examples::ModFolder lone("lone");
    const std::filesystem::path script = lone.write("scripts/x.gsc", "main()\n{\n}\n");
    // Leaves the script with a plain file called maps beside it, while the next line takes away
    // the mod's real maps folder. With neither counting as a root, the answer is an empty path.
    lone.write("scripts/maps", "not a folder");
    std::filesystem::remove_all(lone.root() / "maps");
    EXPECT_EQ(files.rootOf(script), std::filesystem::path()) << files.rootOf(script);

    ASSERT_NE(files.find(mod.root(), "animscripts/OWN"), nullptr) << "`/` between the parts, any letter case";
    // `file` is the path as it was written to disk, whatever spelling was asked for.
    EXPECT_EQ(files.find(mod.root(), "animscripts\\own")->file, beside);
    // The path would lead back to the same script if `..` were followed; a part like that makes
    // the search fail instead.
    EXPECT_EQ(files.find(mod.root(), "animscripts\\..\\animscripts\\own"), nullptr);
    EXPECT_EQ(files.find(mod.root(), "animscripts"), nullptr) << "a folder is no script";
#ifndef _WIN32
    // Of two names differing only in letter case, the one of the kind wanted: a file MP, a folder mp.
    const examples::ModFolder cased("cased");
    // Two names that differ only in case need a file system that tells them apart, hence the
    // exclusion of Windows. Looking for `Mp` matches both, and only the folder leads on to x.gsc.
    cased.write("maps/MP", "a file");
    const std::filesystem::path below = cased.write("maps/mp/x.gsc", "main()\n{\n}\n");
    ASSERT_NE(files.find(cased.root(), "maps\\Mp\\x"), nullptr);
    EXPECT_EQ(files.find(cased.root(), "maps\\Mp\\x")->file, below);
#endif
}

TEST(GscStockScripts, FindsEachPathInAnyLetterCaseWithTheFunctionsOfEveryGame)
{
    gsc::StockScripts stock;
    const gsc::ScriptOutline* load = stock.find("MAPS/mp\\_Load");
    ASSERT_NE(load, nullptr);
    // Compares addresses: another spelling must give the very same outline, not an equal copy.
    EXPECT_EQ(load, stock.find("maps\\mp\\_load")) << "read once";
    ASSERT_NE(load->function("Exploder"), nullptr);
    EXPECT_EQ(load->function("exploder")->parameters, 1);
    EXPECT_NE(load->function("lanterns"), nullptr) << "CoD2's alone";
    EXPECT_EQ(load->function("loopfx"), nullptr);
    EXPECT_TRUE(load->complete);
    // loopfx takes 6 parameters in CoD and UO, 7 in CoD2.
    EXPECT_EQ(stock.find("maps\\mp\\_fx")->function("loopfx")->parameters, 7);
    // The first and last rows of the table, and a script that defines nothing.
    EXPECT_NE(stock.find("aitype\\ally_airborne_30cal"), nullptr);
    EXPECT_NE(stock.find("xmodelalias\\mp_helmet_russian_padded"), nullptr);
    // A known script without functions gives an outline in which nothing is found, which differs
    // from the null given for an unknown path.
    ASSERT_NE(stock.find("maps\\mp\\gametypes\\_globalentities"), nullptr);
    EXPECT_EQ(stock.find("maps\\mp\\gametypes\\_globalentities")->function("main"), nullptr);
    // Near misses: a typo, a folder, a path going on past a script, an empty name, and the
    // beginning of a real name, which a search by prefix would wrongly accept.
    for (const char* missing : {"maps\\mp\\_laod", "maps\\mp", "maps\\mp\\_load\\x", "", "maps\\mp\\_loa"})
        EXPECT_EQ(stock.find(missing), nullptr) << missing;
}

} // namespace
