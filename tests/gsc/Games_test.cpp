// Each of the three games checked with its own stock scripts and built-ins, and the game a script is
// for taken from its own lines where no one chose it.
#include "ModFolder.h"
#include "gsc/ModCheck.h"
#include "gsc/Parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gsc::Game;

// The result of a check as plain text, so that one comparison covers the order, position, severity
// and wording of the problems.
struct Checked {
    std::string problems; // "line:column: warning: message" lines
    std::string game;     // the verdict's sentence
};

// Parses the source and passes the result on to the check of names, calls and game. The text
// checked is the one given here, not what is on disk under the file's path, so a test may pass a
// path whose contents differ, a bare name or an empty path.
Checked check(const std::string& source, const std::filesystem::path& file, Game said)
{
    // The parser and the check share this object, so the parse has to come first.
    gsc::ModCheck::Reading reading;
    const gsc::ParseResult read = gsc::Parser::parse(source, reading);
    // The message is built only when the expectation fails, so errors[0] is not reached while the
    // list is empty.
    EXPECT_TRUE(read.errors.empty()) << read.errors[0].message;
    // New for each call, so that no check depends on the ones before it.
    gsc::KnownScripts known;
    const gsc::ModCheck::Checked checked = gsc::ModCheck::all(reading, read, source, file, known, said);
    Checked result{{}, checked.game.sentence()};
    // Keeps the order in which the check lists the problems and ends each with a line break, so no
    // problems give an empty string.
    for (const gsc::Diagnostic& d : checked.problems)
        result.problems += std::to_string(d.position.line) + ":" + std::to_string(d.position.column) + ": "
                           + (d.severity == gsc::Severity::Error ? "error: " : "warning: ") + d.message + "\n";
    return result;
}

const std::string kCast = "CoD and UO read the cast \"(int)\", but CoD2's compiler refuses casts: leave it out of a "
                          "script for CoD2";

// A CoD2 level script as the stock ones are, with its _fx script in the mod, an #include and a few faults.
const std::string kCod2Level = "#include maps\\_utility;\n"
                               "main()\n{\n"
                               "\tmaps\\mp\\mp_test_fx::main();\n"
                               "\tmaps\\mp\\_load::main();\n"
                               "\tsetExpFog(0.0001, 0.5, 0.5, 0.5, 0);\n"
                               "\tsetCullFog(0, 6500, .8, .8, .8);\n"
                               "\tmaps\\_utility::can_shoot();\n"
                               "\thelperr();\n"
                               "\tannouncement(\"x\");\n"
                               "\tmaps\\_utility::error(\"x\", 1, 2);\n"
                               "\tmaps\\mp\\_laod::main();\n"
                               "\tlevel thread maps\\mp\\_laod::main();\n"
                               "\tgame[\"allies\"] = \"british\";\n"
                               "\tgame[\"british_soldiertype\"] = \"africa\";\n"
                               "}\n";

TEST(GscGames, ACod2LevelIsCheckedWithCod2sScriptsAndBuiltinsOnly)
{
    const examples::ModFolder mod("cod2");
    const std::filesystem::path file = mod.write("maps/mp/mp_test.gsc", kCod2Level);
    const std::string laod = "no script maps\\mp\\_laod under " + mod.rootText()
                             + " and no stock script of that name: check the path (2 calls in this file name it)";
    // No game is chosen, so the #include has to settle it before the calls are judged; the
    // messages below then speak of CoD2 alone.
    const Checked inferred = check(kCod2Level, file, Game::Any);
    EXPECT_EQ(inferred.game, "checked for CoD2, from the #include on line 1 (only CoD2 reads #include)");
    EXPECT_EQ(inferred.problems,
              "7:2: warning: \"setCullFog\" is given 5 arguments, while CoD2's own scripts always give it 6: check "
              "for a value left out or one too many\n"
              "8:2: error: no function \"can_shoot\" in the stock script maps\\_utility: check the name\n"
              "9:2: warning: no function \"helperr\" in this file or the scripts it includes and no built-in of "
              "CoD2: check the name\n"
              "10:2: warning: no function \"announcement\" in this file or the scripts it includes and no built-in "
              "of CoD2; it is a built-in of CoD or UO: is the script for CoD or UO?\n"
              "11:2: warning: too many arguments: \"maps\\_utility::error\" takes 1, this call gives 3; the game "
              "accepts the call, but the function does not see the extra ones\n"
              "12:2: warning: "
                  + laod + "\n");

    // Checked as any game accepts, CoD's own maps\_utility has can_shoot.
    const Checked merged = check("main()\n{\n\tmaps\\_utility::can_shoot();\n}\n", file, Game::Any);
    EXPECT_EQ(merged.game, "checked for any game, as nothing in it tells CoD, UO and CoD2 apart");
    // The call that was an error for CoD2 passes here: with no game settled, it is enough that one
    // of them has the function.
    EXPECT_EQ(merged.problems, "");
}

// CoD's and UO's animscripts\utility define GetNode(), CoD2's does not: there getnode is the built-in.
TEST(GscGames, AnIncludedStockScriptIsThatOfTheGame)
{
    // Two arguments suit the built-in getnode but not a function that takes none, so the outcome
    // shows which of the two the call was matched with.
    const std::string source = "#include animscripts\\utility;\nf()\n{\n\tnode = getnode(\"n\", \"targetname\");\n}\n";
    EXPECT_EQ(check(source, {}, Game::CoD2).problems, "");
    EXPECT_EQ(check(source, {}, Game::Any).problems, "") << "the #include names CoD2";
    // The chosen game wins over the #include, which would point to CoD2. The included GetNode()
    // then hides the built-in although the case of its letters differs. Column 9 is where getnode
    // starts: the tab is 1 and "node = " fills 2 to 8.
    EXPECT_EQ(check(source, {}, Game::CoD).problems,
              "4:9: warning: too many arguments: \"getnode\" takes none, this call gives 2; the game accepts the "
              "call, but the function does not see the extra ones\n");
}

TEST(GscGames, CastsAreWarnedOnlyForCod2)
{
    // setCullFog gets six arguments, the number CoD2's own scripts give it, so the cast alone can
    // bring a warning.
    const std::string source = "main()\n{\n\tx = (int) 1.5;\n\tsetCullFog(0, 6000, .32, .33, .40, 0);\n}\n";
    const Checked inferred = check(source, {}, Game::Any);
    EXPECT_EQ(inferred.game, "checked for CoD or UO, from the cast on line 3 (only CoD and UO read casts)");
    // The verdict leaves two games, and both accept the cast, so there is no need to settle on
    // one.
    EXPECT_EQ(inferred.problems, "");
    EXPECT_EQ(check(source, {}, Game::CoD).problems, "");
    EXPECT_EQ(check(source, {}, Game::UO).problems, "");
    // Column 6 is the opening bracket of the cast: tab 1, "x" 2, "=" 4, with blanks at 3 and 5.
    EXPECT_EQ(check(source, {}, Game::CoD2).problems, "3:6: warning: " + kCast + "\n");
}

// What in a script names its game, and what is said where nothing does or the evidence disagrees.
TEST(GscGames, TheGameIsTakenFromTheScriptsOwnLines)
{
    // The file is a bare name that is only judged, as no test here writes it to disk; the name of
    // the case goes into the failure message.
    struct Case {
        const char* name;
        std::string source;
        const char* file;
        std::string game;
    };
    const std::string empty = "main()\n{\n}\n";
    // The rows also show how evidence is weighed. A built-in counts where nothing stronger is
    // found, as assert does alone, but beside a cast it does not change the verdict: announcement
    // fits the same two games, and assert, which says CoD2, is passed over. An #include and a cast
    // weigh the same, so when they disagree no game is picked and the sentence names both with
    // their lines.
    const std::vector<Case> cases = {
        {"nothing tells", "main()\n{\n\tmaps\\mp\\_load::main();\n\tambientPlay(\"x\");\n}\n", "mp_x.gsc",
         "checked for any game, as nothing in it tells CoD, UO and CoD2 apart"},
        {"UO's own name", empty, "mp_foy_gmi.gsc",
         "checked for UO, from its name mp_foy_gmi.gsc (UO's own scripts carry \"_gmi\" in their names)"},
        {"a _gmi script called", "main()\n{\n\tanimscripts\\combat_gmi::main();\n}\n", "x.gsc",
         "checked for UO, from animscripts\\combat_gmi on line 3 (UO's own scripts carry \"_gmi\" in their names)"},
        {"a stock path only CoD2 has", "main()\n{\n\tmaps\\mp\\mp_toujane_fx::main();\n}\n", "x.gsc",
         "checked for CoD2, from maps\\mp\\mp_toujane_fx on line 3, a stock script of CoD2 only"},
        {"a built-in only CoD2's scripts call", "main()\n{\n\tassert(1);\n}\n", "x.gsc",
         "checked for CoD2, from the built-in assert on line 3, which only the scripts of CoD2 call"},
        {"a built-in narrows a cast", "main()\n{\n\tx = (int) 1;\n\tannouncement(\"x\");\n}\n", "x.gsc",
         "checked for CoD or UO, from the cast on line 3 (only CoD and UO read casts)"},
        {"a built-in that disagrees is passed over", "main()\n{\n\tx = (int) 1;\n\tassert(1);\n}\n", "x.gsc",
         "checked for CoD or UO, from the cast on line 3 (only CoD and UO read casts)"},
        {"an #include and a cast disagree", "#include maps\\_utility;\nmain()\n{\n\tx = (int) 1;\n}\n", "x.gsc",
         "checked for any game, as the evidence disagrees: the #include on line 1 (only CoD2 reads #include) says "
         "CoD2, but the cast on line 4 (only CoD and UO read casts) says CoD or UO"},
    };
    // Game::Any leaves the choice to the script; any other value would skip the evidence these
    // rows are about.
    for (const Case& c : cases)
        EXPECT_EQ(check(c.source, c.file, Game::Any).game, c.game) << c.name;
    // The name of the file says UO, yet the chosen game stands, and the sentence cites no
    // evidence.
    EXPECT_EQ(check(empty, "mp_foy_gmi.gsc", Game::CoD2).game, "checked for CoD2, as chosen");
}

} // namespace
