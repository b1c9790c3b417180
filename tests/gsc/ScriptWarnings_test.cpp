/*
 * Runs scripts through the parser and compares the warnings drawn from them with hand-written
 * lists. Expected messages are built by small helpers, so a table row needs only a position, an
 * effect name and the quoted text. The table test takes the warnings both from a finished tree and
 * from an object fed during parsing, and holds both to one list. A second test generates thousands
 * of faults to pin down the cap on the list and the entry that closes it.
 */
#include "MapScriptExample.h"
#include "gsc/Parser.h"
#include "gsc/ScriptWarnings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gsc::Diagnostic;

// Line and column count from 1, and a tab is one column: in a line starting with a tab and
// game[""], the key's opening quote is at column 7. The found text keeps its quotes, as in
// "\"smoke\"".
struct Expected {
    int line;
    int column;
    std::string message;
    std::string found;
};

// An empty warnings list is a check too: the script must parse and draw no warning at all.
struct Case {
    const char* name;
    std::string source;
    std::vector<Expected> warnings;
};

const std::string kEmptyKey = "this setting has an empty key, so it sets nothing";

std::string unloaded(const std::string& effect)
{
    return "the effect \"" + effect + "\" is played here, but no level._effect[\"" + effect + "\"] line loads it";
}

// Expected at the loading line, on the key inside level._effect[...], whereas the unloaded message
// is expected at the call that plays the effect.
std::string unplaced(const std::string& effect)
{
    return "the effect \"" + effect
           + "\" is loaded here, but nothing places it: add a loopfx or oneshotfx of it, or "
             "remove this line";
}

std::string noOrigin(const std::string& effect)
{
    return "the effect \"" + effect + "\" is placed here at no origin: give it one, as (x, y, z)";
}

TEST(GscScriptWarnings, FindsUnloadedEffectsAndEmptySettingKeysInTheWholeFile)
{
    // Warnings are compared by index, so each row must list them in text order. Names match by
    // exact letter case: loading "Fire" and playing "fire" gives two warnings, while function
    // names and level._Effect match in any case.
    const std::vector<Case> cases = {
        {"the tool's untouched script",
         examples::untouchedWindowScript(),
         {{23, 7, kEmptyKey, "\"\""},
          {24, 7, kEmptyKey, "\"\""},
          {25, 7, kEmptyKey, "\"\""},
          {26, 7, kEmptyKey, "\"\""}}},
        {"an effect played but never loaded",
         "main()\n{\n\tlevel._effect[\"fire\"] = loadfx(\"fx/fire/tinybon.efx\");\n"
         "\tmaps\\mp\\_fx::loopfx(\"fire\", (0, 0, 0), 1);\n\tmaps\\mp\\_fx::loopfx(\"smoke\", (0, 0, 0), 1);\n}\n",
         {{5, 22, unloaded("smoke"), "\"smoke\""}}},
        {"loaded further down, in another function, in another letter case",
         "main()\n{\n\tMAPS\\MP\\_FX::LOOPFX(\"dust\", (0, 0, 0), 1);\n\tload();\n}\n"
         "load()\n{\n\tLEVEL._Effect[\"dust\"] = loadfx(\"fx/dust/dust.efx\");\n}\n",
         {}},
        {"played inside a block, by a thread, and named in another letter case than loaded",
         "main()\n{\n\tlevel._effect[\"Fire\"] = loadfx(\"fx/fire/tinybon.efx\");\n"
         "\tif (1)\n\t{\n\t\tthread maps\\mp\\_fx::loopfx(\"fire\", (0, 0, 0), 1);\n\t}\n}\n",
         {{3, 16, unplaced("Fire"), "\"Fire\""}, {6, 30, unloaded("fire"), "\"fire\""}}},
        {"loads placed by a loop, a one-shot, an exploder and another use; one placed by none; placements "
         "without an origin",
         "main()\n{\n\tlevel._effect[\"a\"] = loadfx(\"fx/a.efx\");\n\tlevel._effect[\"b\"] = loadfx(\"fx/b.efx\");\n"
         "\tlevel._effect[\"c\"] = loadfx(\"fx/c.efx\");\n\tlevel._effect[\"d\"] = loadfx(\"fx/d.efx\");\n"
         "\tlevel._effect[\"e\"] = loadfx(\"fx/e.efx\");\n"
         "\tmaps\\mp\\_fx::loopfx(\"a\", (1, 2, 3), 0.3, (1, 2, 13));\n\tmaps\\mp\\_fx::OneShotFx(\"b\");\n"
         "\tmaps\\mp\\_fx::exploderfx(1, \"c\", (0, 0, 0));\n\tplayfx(level._effect[\"d\"], (0, 0, 0));\n"
         "\tmaps\\mp\\_fx::loopfx(\"a\", , 1);\n}\n",
         {{7, 16, unplaced("e"), "\"e\""}, {9, 25, noOrigin("b"), "\"b\""}, {12, 22, noOrigin("a"), "\"a\""}}},
        {"no name to check, and settings that are not soldier settings",
         "main()\n{\n\tmaps\\mp\\_fx::loopfx(level.fxname, (0, 0, 0), 1);\n\tlevel.game[\"\"] = 1;\n"
         "\tgame[\"allies\"] = \"\";\n\tx = game[\"\"];\n}\n",
         {}},
        {"empty keys are flagged wherever they stand",
         "main()\n{\n\tif (1) game[\"\"] = \"german\";\n\tGame[\"\"] += 1;\n}\n",
         {{3, 14, kEmptyKey, "\"\""}, {4, 7, kEmptyKey, "\"\""}}},
    };
    for (const Case& c : cases) {
        const gsc::ParseResult result = gsc::Parser::parse(c.source);
        // The message after << is evaluated only when the assertion fails, so errors[0] is read
        // only if there is an error.
        ASSERT_TRUE(result.errors.empty()) << c.name << ": " << result.errors[0].message;
        // The same from the tree and from a reading that keeps none (as --check reads).
        gsc::ScriptWarnings piecewise;
        // The parse result is dropped because the warnings gather in the sink; take() must
        // therefore come after this call.
        gsc::Parser::parse(c.source, piecewise);
        for (const std::vector<Diagnostic>& warnings : {gsc::ScriptWarnings::of(result.script), piecewise.take()}) {
            // Guards the indexing below; a wrong count ends the whole test, so later cases do not
            // run.
            ASSERT_EQ(warnings.size(), c.warnings.size()) << c.name;
            for (std::size_t i = 0; i < warnings.size(); ++i) {
                EXPECT_EQ(warnings[i].severity, gsc::Severity::Warning) << c.name;
                EXPECT_EQ(warnings[i].position.line, c.warnings[i].line) << c.name << " #" << i;
                EXPECT_EQ(warnings[i].position.column, c.warnings[i].column) << c.name << " #" << i;
                EXPECT_EQ(warnings[i].message, c.warnings[i].message) << c.name << " #" << i;
                EXPECT_EQ(warnings[i].found, c.warnings[i].found) << c.name << " #" << i;
            }
        }
    }
}

// A file of thousands of faulty statements lists the first of them in the order of the text, both
// kinds mixed, and says how many more there are, rather than keeping millions.
TEST(ScriptWarnings, ListTheFirstThousandAndCountTheRest)
{
    std::string source = "main()\n{\n";
    // Each round adds two faults on two lines, so 1500 rounds give 3000: 1000 listed and 2000
    // counted.
    for (int i = 0; i < 1500; ++i)
        source += "\tgame[\"\"] = 1;\n\tloopfx(\"smoke\", (0, 0, 0), 1);\n";
    source += "}\n";
    const gsc::ParseResult result = gsc::Parser::parse(source);
    ASSERT_TRUE(result.errors.empty());
    const std::vector<Diagnostic> warnings = gsc::ScriptWarnings::of(result.script);
    // The extra entry is the closing one that tells how many were left out.
    ASSERT_EQ(warnings.size(), gsc::ProblemList::kMostListed + 1);
    for (std::size_t i = 0; i < gsc::ProblemList::kMostListed; ++i) {
        EXPECT_EQ(warnings[i].position.line, static_cast<int>(3 + i)) << "#" << i;
        EXPECT_EQ(warnings[i].message, i % 2 == 0 ? kEmptyKey
                                                  : "the effect \"smoke\" is played here, but no "
                                                    "level._effect[\"smoke\"] line loads it")
            << "#" << i;
    }
    EXPECT_EQ(warnings.back().position, warnings[gsc::ProblemList::kMostListed - 1].position);
    EXPECT_EQ(warnings.back().message,
              "the check lists only the first 1000 problems of the script's statements: 2000 more after this one are "
              "not shown");
}

} // namespace
