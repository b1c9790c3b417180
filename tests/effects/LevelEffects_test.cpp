/*
 * Checks the path from text to effect rows and back: pasted origins are brought to one spelling, a
 * level's loads and placements are composed into a script, and a script read in gives back its
 * rows. Reading yields either a document or a diagnostic. The document hands out the rows it
 * opened with, a test alters a copy of them, and composing that copy returns the whole file's
 * text. Most expected texts are made by editing the same example script by string search, so its
 * wording and these tests have to change together.
 */
#include "LevelExample.h"
#include "effects/EffectOrigin.h"
#include "effects/FxDocument.h"
#include "effects/FxScript.h"
#include "gsc/Parser.h"
#include "gsc/ScriptWarnings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

namespace {

using effects::EffectLoad;
using effects::EffectOrigin;
using effects::EffectPlacement;
using effects::FxDocument;
using effects::FxScript;
using effects::LevelEffects;
using effects::Plays;

TEST(EffectOrigin, TakesTheLevelEditorsThreeShapesAndRefusesTheRest)
{
    // The first character of origin is read to tell the two kinds of case apart, so a refused case
    // needs an empty string and not a null pointer.
    struct Case {
        const char* pasted;
        const char* origin; // empty: refused
    };
    // Accepted numbers keep their own spelling apart from a leading plus: .5 stays .5, while +3
    // becomes 3. A comma may stand between two numbers but not be doubled, lead or trail, and an
    // opening parenthesis needs its closing one. A sign with no digits is no number, so "- 1 2" is
    // refused although it has three parts.
    const Case cases[] = {
        {"2027 692 21", "(2027, 692, 21)"},
        {"(2027, 692, 21)", "(2027, 692, 21)"},
        {"2027,692,21", "(2027, 692, 21)"},
        {"  -412.5\t96  .5 ", "(-412.5, 96, .5)"},
        {"( 1 , -2 , +3 )", "(1, -2, +3)"},
        {"2027 692", ""},
        {"2027 692 21 4", ""},
        {"2027,,692,21", ""},
        {",2027 692 21", ""},
        {"2027 692 21,", ""},
        {"x 692 21", ""},
        {"1.2.3 4 5", ""},
        {"(2027 692 21", ""},
        {"- 1 2", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> origin = EffectOrigin::parse(c.pasted);
        // The message after a failed expectation is evaluated only on failure, so *origin is
        // reached only when there is a value to print.
        if (*c.origin)
            EXPECT_EQ(origin.value_or("refused"), c.origin) << c.pasted;
        else
            EXPECT_FALSE(origin) << c.pasted << " gave " << *origin;
    }
}

TEST(EffectOrigin, ALinePerOriginBlankLinesPassedOverAndTheFirstBadLineNamed)
{
    std::size_t bad = 0;
    // The text mixes all three line endings, CR LF, LF and a lone CR, and each has to end a line:
    // "4,5,6\r7 8 9" gives two origins.
    const auto origins = EffectOrigin::parseLines("2027 692 21\r\n(1, 2, 3)\n\n  \n4,5,6\r7 8 9\n10 11 12", &bad);
    ASSERT_TRUE(origins);
    EXPECT_EQ(*origins,
              (std::vector<std::string>{"(2027, 692, 21)", "(1, 2, 3)", "(4, 5, 6)", "(7, 8, 9)", "(10, 11, 12)"}));
    EXPECT_FALSE(EffectOrigin::parseLines("1 2 3\n\n4 5\n6 7 8", &bad));
    EXPECT_EQ(bad, 3u);
}

TEST(EffectOrigin, TheSecondPointStandsTenUnitsAbove)
{
    // Ten is added to the third number and the result is respelled with blanks after the commas.
    // The sum may cross zero, as -2.25 + 10 = 7.75, and a fraction is carried over, as .5 + 10 =
    // 10.5.
    EXPECT_EQ(EffectOrigin::above("(2027,692,21)").value_or(""), "(2027, 692, 31)");
    EXPECT_EQ(EffectOrigin::above("(1, 2, -15)").value_or(""), "(1, 2, -5)");
    EXPECT_EQ(EffectOrigin::above("(1, 2, .5)").value_or(""), "(1, 2, 10.5)");
    EXPECT_EQ(EffectOrigin::above("(1, 2, -2.25)").value_or(""), "(1, 2, 7.75)");
    // An expression has no third number to add to, so there is no result rather than a guess.
    EXPECT_FALSE(EffectOrigin::above("level.origin"));
}

// The three placements cover a call with every argument, one with no second point, and a one-shot
// with neither delay nor second point. Their statement field is left at its default, which the
// round-trip test relies on when it compares rows.
LevelEffects twoEffects()
{
    LevelEffects level;
    level.loads = {{"dust_wind", "fx/dust/dust_wind_brown.efx"}, {"smoke", "fx/smoke/thin_light_smoke_M.efx"}};
    level.placements = {{"dust_wind", "(2027, 692, 21)", "0.3", "(2027, 692, 31)"},
                        {"smoke", "(300, 40, 64)", "1", ""},
                        {"smoke", "(1, 2, 3)", "", "", Plays::Once}};
    return level;
}

TEST(FxScript, ANewScriptLoadsInOneFunctionPlacesInAnotherAndMainCallsBoth)
{
    EXPECT_EQ(FxScript::compose(twoEffects()),
              "main()\r\n{\r\n\tloadEffects();\r\n\tplaceEffects();\r\n}\r\n\r\n"
              "loadEffects()\r\n{\r\n"
              "\tlevel._effect[\"dust_wind\"] = loadfx(\"fx/dust/dust_wind_brown.efx\");\r\n"
              "\tlevel._effect[\"smoke\"] = loadfx(\"fx/smoke/thin_light_smoke_M.efx\");\r\n}\r\n\r\n"
              "placeEffects()\r\n{\r\n"
              "\tmaps\\mp\\_fx::loopfx(\"dust_wind\", (2027, 692, 21), 0.3, (2027, 692, 31));\r\n"
              "\tmaps\\mp\\_fx::loopfx(\"smoke\", (300, 40, 64), 1);\r\n"
              "\tmaps\\mp\\_fx::oneshotfx(\"smoke\", (1, 2, 3));\r\n}\r\n");
    // Empty arguments at the end of a call are dropped, but one that stands before a filled
    // argument must be written as undefined. Without the two placeholders here, the second point
    // would slide into the origin's position.
    EffectPlacement gap{"x", "", "", "(0, 0, 10)"};
    EXPECT_EQ(FxScript::placementStatement(gap), "maps\\mp\\_fx::loopfx(\"x\", undefined, undefined, (0, 0, 10));");
}

TEST(FxScript, ANewScriptReadsBackAsTheSameEffectsWithNoWarning)
{
    const std::string text = FxScript::compose(twoEffects());
    const auto read = FxScript::read(text);
    ASSERT_TRUE(std::holds_alternative<FxDocument>(read));
    LevelEffects back = std::get<FxDocument>(read).opened();
    // Rows that were read carry the number of their statement in the file, whereas the rows of
    // twoEffects() are new. Both lists are reset to kNewRow so that the comparison covers the
    // contents alone.
    for (EffectLoad& l : back.loads)
        l.statement = effects::kNewRow;
    for (EffectPlacement& p : back.placements)
        p.statement = effects::kNewRow;
    EXPECT_EQ(back, twoEffects());
    const gsc::ParseResult parsed = gsc::Parser::parse(text);
    // Stops here on a syntax error, so that the warnings are asked of a script that parsed as a
    // whole.
    ASSERT_TRUE(parsed.errors.empty());
    EXPECT_TRUE(gsc::ScriptWarnings::of(parsed.script).empty());
}

TEST(FxScript, PathsAndCallsOfTheMapsEffectsScript)
{
    // Directories and extension are both stripped, and a bare name passes through unchanged. The
    // file path uses forward slashes while the call uses the script's backslashes.
    EXPECT_EQ(FxScript::mapOf("C:\\mods\\maps\\mp\\mp_dunes.gsc"), "mp_dunes");
    EXPECT_EQ(FxScript::mapOf("mp_dunes"), "mp_dunes");
    EXPECT_EQ(FxScript::pathFor("mp_dunes"), "maps/mp/mp_dunes_fx.gsc");
    EXPECT_EQ(FxScript::callFor("mp_dunes"), "maps\\mp\\mp_dunes_fx::main();");
    EXPECT_TRUE(FxScript::calledBy(examples::dunesMainScript(), "mp_dunes"));
    // Letter case does not matter in finding the call. Another function of the same script, such
    // as setup(), does not count, nor does a call whose parenthesis is left open.
    EXPECT_TRUE(FxScript::calledBy("main()\n{\n\tMAPS\\MP\\MP_Dunes_FX::Main();\n}\n", "mp_dunes"));
    EXPECT_FALSE(FxScript::calledBy(examples::dunesMainScript(), "mp_town"));
    EXPECT_FALSE(FxScript::calledBy("main()\n{\n\tmaps\\mp\\mp_dunes_fx::setup();\n}\n", "mp_dunes"));
    EXPECT_FALSE(FxScript::calledBy("main()\n{\n\tmaps\\mp\\mp_dunes_fx::main(\n}\n", "mp_dunes"));
}

FxDocument dunes()
{
    auto read = FxScript::read(examples::dunesEffectsScript());
    // EXPECT is used because ASSERT cannot return from a function that has a result. If the read
    // was refused, the diagnostic is printed here and the std::get below then throws, which ends
    // the test.
    EXPECT_TRUE(std::holds_alternative<FxDocument>(read)) << std::get<diagnostic::Diagnostic>(read).message;
    return std::get<FxDocument>(std::move(read));
}

TEST(FxScript, ReadsEveryLoadAndPlacementAsWrittenAndKeepsSoundsAndExploders)
{
    const FxDocument document = dunes();
    const LevelEffects& level = document.opened();
    ASSERT_EQ(level.loads.size(), 3u);
    // The last field is the statement's number, counted from 0 separately for loads and for
    // placements. It is what ties a row to its place in the file when the rows are composed again.
    EXPECT_EQ(level.loads[0], (EffectLoad{"dust_wind", "fx/dust/dust_wind_brown.efx", 0}));
    EXPECT_EQ(level.loads[2], (EffectLoad{"flies", "fx/misc/insects_carcass_flies.efx", 2}));
    ASSERT_EQ(level.placements.size(), 7u) << "the commented-out one is no placement";
    // Read arguments keep the file's blanks: this origin has none after its commas, while the one
    // of row 2 does. They are not respelled as a pasted origin is.
    EXPECT_EQ(level.placements[0],
              (EffectPlacement{"dust_wind", "(2027,692,21)", "0.3", "(2027,692,31)", Plays::Looping, 0}));
    EXPECT_EQ(level.placements[2], (EffectPlacement{"dust_wind", "(-412.5, 96, 0)", "0.4", "", Plays::Looping, 2}));
    EXPECT_EQ(level.placements[4], (EffectPlacement{"flies", "(88,-1200,2)", "5", "", Plays::Once, 4}));
    EXPECT_EQ(level.placements[6].alias, "flies") << "the one inside the if";
    EXPECT_EQ(level.kept, (std::vector<std::string>{"maps\\mp\\_fx::soundfx(\"wind_loop\", (2000,700,60));",
                                                    "maps\\mp\\_fx::exploderfx(3, \"smoke\", (12,12,12));"}));

    EXPECT_EQ(FxScript::refusalText(std::get<diagnostic::Diagnostic>(FxScript::read("place()\n{\n}\n"))),
              "it holds no main() function");
    // A tab counts as one column: loopfx starts at column 2, the parenthesis is column 8, "a"
    // fills 9 to 11, so the unexpected semicolon is column 12. The 17 characters compared are
    // exactly that position, leaving the parser's wording free.
    EXPECT_EQ(FxScript::refusalText(std::get<diagnostic::Diagnostic>(FxScript::read("main()\n{\n\tloopfx(\"a\";\n}\n")))
                  .substr(0, 17),
              "line 3, column 12");
}

TEST(FxDocument, UnchangedTheFileStaysByteForByte)
{
    const FxDocument document = dunes();
    EXPECT_EQ(document.compose(document.opened()), examples::dunesEffectsScript());
}

// Each change touches its own statement only: the file's text outside it stays as it was.
TEST(FxDocument, AChangedRowChangesItsOwnStatementOnly)
{
    const std::string file = examples::dunesEffectsScript();
    // Each call edits its own copy of the file at the first match, so the searched text must first
    // occur in the statement meant. If it is missing, the expectation names it and replace() then
    // throws.
    const auto replaced = [&file](const std::string& from, const std::string& to) {
        std::string expected = file;
        const std::size_t at = expected.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return expected.replace(at, from.size(), to);
    };
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*change)(LevelEffects&);
        std::string from;
        std::string to;
    };
    const Case cases[] = {
        {"an origin", [](LevelEffects& l) { l.placements[1].origin = "(1651, -320, 8)"; }, "(1650,-320,8), 0.3",
         "(1651, -320, 8), 0.3"},
        {"a delay and a second point",
         [](LevelEffects& l) {
             l.placements[0].delay = "0.5";
             l.placements[0].secondPoint = "(2027,692,41)";
         },
         "0.3, (2027,692,31)", "0.5, (2027,692,41)"},
        {"an alias in a placement and in a load, the file's blanks kept",
         [](LevelEffects& l) {
             l.loads[1].alias = "thin_smoke";
             l.loads[1].path = "fx/smoke/thin_light_smoke_L.efx";
         },
         "[\"smoke\"]\t= loadfx(\"fx/smoke/thin_light_smoke_M.efx\"); // by",
         "[\"thin_smoke\"]\t= loadfx(\"fx/smoke/thin_light_smoke_L.efx\"); // by"},
        {"a second point added: the call is written anew, its path as the file has it",
         [](LevelEffects& l) { l.placements[2].secondPoint = "(-412.5, 96, 10)"; }, "(-412.5, 96, 0), 0.4);",
         "(-412.5, 96, 0), 0.4, (-412.5, 96, 10));"},
        {"a second point taken away", [](LevelEffects& l) { l.placements[3].secondPoint.clear(); },
         "(300,40,64), 1, (300,40,74));", "(300,40,64), 1);"},
        {"a one-shot made a loop", [](LevelEffects& l) { l.placements[4].plays = Plays::Looping; },
         "maps\\mp\\_fx::oneshotfx(\"flies\"", "maps\\mp\\_fx::loopfx(\"flies\""},
        {"a placement inside an if", [](LevelEffects& l) { l.placements[6].delay = "3"; }, "(90,-1190,2), 2);",
         "(90,-1190,2), 3);"},
    };
    for (const Case& c : cases) {
        // Each case starts from a freshly read document, so that the changes do not add up.
        const FxDocument document = dunes();
        LevelEffects level = document.opened();
        c.change(level);
        EXPECT_EQ(document.compose(level), replaced(c.from, c.to)) << c.what;
    }
}

// A row moved before one that stood before it is written anew where it now stands.
TEST(FxDocument, ARowMovedUpGoesFromWhereItStoodToWhereItNowStands)
{
    const FxDocument document = dunes();
    LevelEffects level = document.opened();
    // Takes row 3 to the front and keeps the others in order: 0, 1, 2, 3 becomes 3, 0, 1, 2.
    std::rotate(level.placements.begin(), level.placements.begin() + 3, level.placements.begin() + 4);
    const std::string line = "\tmaps\\mp\\_fx::loopfx(\"smoke\", (300,40,64), 1, (300,40,74));\r\n";
    std::string expected = examples::dunesEffectsScript();
    // The old line has to be erased before the new one is inserted, since a search made afterwards
    // would find the inserted copy first.
    expected.erase(expected.find(line), line.size());
    expected.insert(expected.find("\tmaps\\mp\\_fx::loopfx(\"dust_wind\", (2027"), line);
    EXPECT_EQ(document.compose(level), expected);
}

TEST(FxDocument, ARemovedRowTakesItsStatementOnly)
{
    const FxDocument document = dunes();
    LevelEffects level = document.opened();
    level.placements.erase(level.placements.begin() + 1);
    level.loads.erase(level.loads.begin() + 1);
    std::string expected = examples::dunesEffectsScript();
    // Nothing else stands on this placement's line, so its indentation and line ending go with it
    // and no blank line is left.
    const std::string line = "\tmaps\\mp\\_fx::loopfx(\"dust_wind\", (1650,-320,8), 0.3, (1650,-320,18));\r\n";
    expected.erase(expected.find(line), line.size());
    // The comment after the load stays, on the line the load leaves.
    const std::string load = "level._effect[\"smoke\"]\t= loadfx(\"fx/smoke/thin_light_smoke_M.efx\"); ";
    expected.erase(expected.find(load), load.size());
    EXPECT_EQ(document.compose(level), expected);

    // The whole body of an if keeps a body, so that the if does not take the next statement.
    level = document.opened();
    // The last row is the call inside the if.
    level.placements.pop_back();
    std::string ifEmptied = examples::dunesEffectsScript();
    const std::string body = "maps\\mp\\_fx::loopfx(\"flies\", (90,-1190,2), 2);";
    ifEmptied.replace(ifEmptied.find(body), body.size(), "{}");
    EXPECT_EQ(document.compose(level), ifEmptied);
}

TEST(FxDocument, NewRowsStandAfterTheRowBeforeThemInItsIndentation)
{
    const FxDocument document = dunes();
    LevelEffects level = document.opened();
    level.loads.push_back({"fire", "fx/fire/barrel_fire.efx"});
    level.placements.insert(level.placements.begin() + 1, {"dust_wind", "(5, 6, 7)", "0.3", "(5, 6, 17)"});
    // After the last row, which is the body of an if: not in that if, after the row before it.
    level.placements.push_back({"fire", "(1, 1, 1)", "2", ""});
    std::string expected = examples::dunesEffectsScript();
    // An ASSERT in this lambda leaves the lambda and not the test, so the final comparison still
    // runs.
    const auto after = [&expected](const std::string& line, const std::string& added) {
        const std::size_t at = expected.find(line);
        ASSERT_NE(at, std::string::npos) << line;
        expected.insert(at + line.size(), added);
    };
    // Added text begins with the line break, because it goes in at the end of the line before it.
    after("insects_carcass_flies.efx\");", "\r\n\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/barrel_fire.efx\");");
    after("(2027,692,31));", "\r\n\tmaps\\mp\\_fx::loopfx(\"dust_wind\", (5, 6, 7), 0.3, (5, 6, 17));");
    after("(310,44,74));", "\r\n\tmaps\\mp\\_fx::loopfx(\"fire\", (1, 1, 1), 2);");
    EXPECT_EQ(document.compose(level), expected);

    // Rows added to a file with none of their kind: loads before the first placement, placements after
    // the last load, and both first in main() when there are neither.
    auto bare = FxScript::read("main()\r\n{\r\n\tthread other();\r\n}\r\n");
    const FxDocument& empty = std::get<FxDocument>(bare);
    // A file that already exists gets no loadEffects() or placeEffects() functions, unlike a newly
    // composed script: the statements go straight into main(), loads first, so that each effect is
    // loaded before it is placed.
    EXPECT_EQ(empty.compose(twoEffects()),
              "main()\r\n{\r\n\tlevel._effect[\"dust_wind\"] = loadfx(\"fx/dust/dust_wind_brown.efx\");\r\n"
              "\tlevel._effect[\"smoke\"] = loadfx(\"fx/smoke/thin_light_smoke_M.efx\");\r\n"
              "\tmaps\\mp\\_fx::loopfx(\"dust_wind\", (2027, 692, 21), 0.3, (2027, 692, 31));\r\n"
              "\tmaps\\mp\\_fx::loopfx(\"smoke\", (300, 40, 64), 1);\r\n"
              "\tmaps\\mp\\_fx::oneshotfx(\"smoke\", (1, 2, 3));\r\n\tthread other();\r\n}\r\n");
}

} // namespace
