#include "MapScriptExample.h"
#include "mapscript/mymapgsc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mapscript::mymapgsc;

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t pos; (pos = text.find("\r\n", start)) != std::string::npos; start = pos + 2)
        lines.push_back(text.substr(start, pos - start));
    lines.push_back(text.substr(start));
    return lines;
}

// The 49 fields that stand in the text once each, game aside.
std::vector<std::string mymapgsc::*> onceFields()
{
    return {&mymapgsc::sMain, &mymapgsc::soldierT, &mymapgsc::soldierV, &mymapgsc::weather,
            &mymapgsc::division, &mymapgsc::allies, &mymapgsc::axis, &mymapgsc::attackers,
            &mymapgsc::defenders, &mymapgsc::attackers1, &mymapgsc::defender1, &mymapgsc::axis1,
            &mymapgsc::allies1, &mymapgsc::Ambient, &mymapgsc::germanT, &mymapgsc::germanV,
            &mymapgsc::germanW, &mymapgsc::germanD, &mymapgsc::layoutimage, &mymapgsc::layout1,
            &mymapgsc::pathfx, &mymapgsc::pathfx1, &mymapgsc::alias, &mymapgsc::alias1,
            &mymapgsc::alias2, &mymapgsc::alias3, &mymapgsc::effect, &mymapgsc::effect1,
            &mymapgsc::loadfx, &mymapgsc::loadfx1, &mymapgsc::maps, &mymapgsc::maps1,
            &mymapgsc::waitT, &mymapgsc::waitV, &mymapgsc::x, &mymapgsc::x1, &mymapgsc::y,
            &mymapgsc::y2, &mymapgsc::z, &mymapgsc::z3, &mymapgsc::sCF, &mymapgsc::mp,
            &mymapgsc::mMP, &mymapgsc::a, &mymapgsc::b, &mymapgsc::c, &mymapgsc::d, &mymapgsc::e,
            &mymapgsc::f};
}

TEST(MapScript, WorkedExampleIsTheScriptOfAnUntouchedWindow)
{
    const std::string text = examples::untouchedWindowRecord().sHead();
    EXPECT_EQ(text, examples::untouchedWindowScript());
    EXPECT_EQ(text.size(), 546u);
}

TEST(MapScript, PickListValuesChangeOnlyTheirLines)
{
    mymapgsc r = examples::untouchedWindowRecord();
    r.allies = "american";
    r.soldierT = "american_soldier";
    r.division = "airborne";
    r.soldierV = "american_soldiervariation";
    r.weather = "normal";
    r.germanT = "german_soldiertype";
    r.germanD = "wehrmacht";
    r.germanV = "german_soldiervariation";
    r.germanW = "normal";
    r.Ambient = "ambient_mp_harbor";

    std::vector<std::string> expected = examples::untouchedWindowLines();
    expected[10] = " ambientPlay (\"ambient_mp_harbor\");";
    expected[16] = " game[\"allies\"] = \"american\";";
    expected[22] = " game[\"american_soldier\"] = \"airborne\";";
    expected[23] = " game[\"american_soldiervariation\"] = \"normal\";";
    expected[24] = " game[\"german_soldiertype\"] = \"wehrmacht\";";
    expected[25] = " game[\"german_soldiervariation\"] = \"normal\";";
    EXPECT_EQ(r.sHead(), examples::joinLines(expected));
}

TEST(MapScript, EmptyRecordComposesTheBareFrame)
{
    const std::vector<std::string> expected = {
        "", "{", " ", " ", " ( (  ));", " ", " ( (  ));", "", "", " (     );", "  (\"\");", "", "", " ", "",
        "", " game[\"\"] = \"\";", " game[\"\"] = \"\";", " game[\"\"] = \"\";", " game[\"\"] = \"\";", "",
        "", " game[\"\"] = \"\";", " game[\"\"] = \"\";", " game[\"\"] = \"\";", " game[\"\"] = \"\";", "",
        " game[\"\"] = \"\";", "", "", " }",
    };
    const std::string text = mymapgsc{}.sHead();
    EXPECT_EQ(text, examples::joinLines(expected));
    EXPECT_EQ(text.size(), 236u);
}

// Each field of the 49 in turn holds an awkward text; the length follows the formula and the
// text goes in whole, so it can be found in the script exactly once.
TEST(MapScript, EveryFieldGoesInUnchangedAndCountsOnce)
{
    const std::vector<std::string> samples = {
        "  lead and trail  ", "\"quoted\" [x] \\path\\;", "two\r\nlines", "caf\xC3\xA9 \xE2\x82\xAC", "\t",
    };
    for (const std::string& sample : samples) {
        for (auto field : onceFields()) {
            mymapgsc r;
            r.*field = sample;
            const std::string text = r.sHead();
            EXPECT_EQ(text.size(), 236 + sample.size());
            EXPECT_NE(text.find(sample), std::string::npos);
            EXPECT_EQ(text.substr(text.size() - 2), " }");
        }
    }
}

TEST(MapScript, GameStandsInAllNineSettingKeys)
{
    mymapgsc r = examples::untouchedWindowRecord();
    r.game = "mp_";
    const std::string text = r.sHead();
    EXPECT_EQ(text.size(), 546u + 9 * 3);
    const std::vector<std::string> lines = splitLines(text);
    for (int line : {17, 18, 19, 20, 23, 24, 25, 26, 28})
        EXPECT_EQ(lines[line - 1].rfind(" game[\"mp_", 0), 0u) << "line " << line;
    EXPECT_EQ(lines[16], " game[\"mp_allies\"] = \"\";");
}

TEST(MapScript, LineBreakInAFieldAddsALine)
{
    mymapgsc r = examples::untouchedWindowRecord();
    r.Ambient = "a\r\nb";
    const std::vector<std::string> lines = splitLines(r.sHead());
    ASSERT_EQ(lines.size(), 32u);
    EXPECT_EQ(lines[10], " ambientPlay (\"a");
    EXPECT_EQ(lines[11], "b\");");
    EXPECT_EQ(lines.back(), " }");
}

TEST(MapScript, UnusedPathsAndRepeatedReadsChangeNothing)
{
    mymapgsc r = examples::untouchedWindowRecord();
    const std::string before = r.sHead();
    r.pathfx2 = "(\"fx/unused.efx\");";
    r.pathgx3 = "anything at all\r\n";
    EXPECT_EQ(r.sHead(), before);
    EXPECT_EQ(r.sHead(), r.sHead());
    EXPECT_EQ(r.sMain, "main()");
}

} // namespace
