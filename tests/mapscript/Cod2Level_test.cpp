/*
 * Checks how the lines particular to a CoD2 level are written, read back and replaced. A level
 * holds what the form's record lacks, the map name and the setExpFog values, and compose joins the
 * two into one script. ComposedScript pairs that text with the span of each field, found by its
 * member pointer. In the other direction, of fills a level from an opened script, and putInto
 * writes changed values over the old ones and moves the spans along.
 */
#include "MapScriptExample.h"
#include "mapscript/Cod2Level.h"
#include "mapscript/ComposedScript.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mapscript::Cod2Level;
using mapscript::mymapgsc;

// A stock CoD2 level's lines from the form's fields: its effects script first, both fogs, each side's
// soldier type, and neither soldier variation nor layout image, whatever those fields hold.
TEST(Cod2Level, ComposesWhatAStockCod2LevelScriptHolds)
{
    mymapgsc record = examples::pickListsUsedRecord();
    record.allies = "british";
    record.soldierT = "british_soldiertype";
    record.division = "africa";
    record.germanD = "winterdark";
    // Only the map is set below, so the setExpFog values expected in the text are the level's own
    // defaults.
    Cod2Level level;
    level.map = "mp_dunes";
    const std::string text = level.compose(record);
    // The soldier type fields become the keys and the divisions their values: soldierT
    // "british_soldiertype" with division "africa" gives game["british_soldiertype"] = "africa".
    EXPECT_EQ(text, "main()\r\n{\r\n"
                    " maps\\mp\\mp_dunes_fx::main();\r\n \r\n"
                    " level._effect[\"fire\"]= loadfx(\"fx/fire/tinybon.efx\");\r\n"
                    " maps\\mp\\_fx::loopfx(\"fire\", (16, 24, 0),0.6);\r\n"
                    " level._effect[\"smoke\"]= loadfx(\"fx/smoke/ash_smoke.efx\");\r\n"
                    " maps\\mp\\_fx::loopfx(\"smoke\", (16, 24, 32),0.7);\r\n\r\n\r\n"
                    " setCullFog(0, 6000, .32, .33, .40, 0);\r\n"
                    " setExpFog(0.0001, .32, .33, .40, 0);\r\n"
                    " ambientPlay (\"ambient_mp_harbor\");\r\n\r\n\r\n"
                    " maps\\mp\\_load::main();\r\n\r\n\r\n"
                    " game[\"allies\"] = \"british\";\r\n"
                    " game[\"axis\"] = \"german\";\r\n"
                    " game[\"attackers\"] = \"allies\";\r\n"
                    " game[\"defenders\"] = \"axis\";\r\n\r\n\r\n"
                    " game[\"british_soldiertype\"] = \"africa\";\r\n"
                    " game[\"german_soldiertype\"] = \"winterdark\";\r\n\r\n\r\n"
                    " }");

    // Check Work marks a field by where it stands: the fields CoD2 reads have their places, the others none.
    const mapscript::ComposedScript script = mapscript::ComposedScript::of(record, &level);
    EXPECT_EQ(script.text, text);
    // A span is a pair of offsets into the script's text, end excluded, and a field that the level
    // leaves out gives null.
    const auto* division = script.spanOf(&mymapgsc::division);
    ASSERT_NE(division, nullptr);
    EXPECT_EQ(text.substr(division->begin, division->end - division->begin), "africa");
    EXPECT_EQ(script.spanOf(&mymapgsc::weather), nullptr);
    EXPECT_EQ(script.spanOf(&mymapgsc::layout1), nullptr);
}

// An opened script's own setExpFog and effects script, read into the rows and written back in place:
// the form's fields after a changed value keep marking their own text.
TEST(Cod2Level, AnOpenedScriptsRowsAreReadAndPutBackInPlace)
{
    const std::string source = "main()\n{\n\tmaps\\mp\\mp_dunes_fx::main();\n\tsetExpFog(.0002,.5, .6, .7, 0);\n"
                               "\tgame[\"allies\"] = \"british\";\n}\n";
    Cod2Level level = Cod2Level::of(source);
    EXPECT_TRUE(level.hasFog && level.hasMap);
    EXPECT_EQ(level.map, "mp_dunes");
    // The blanks after the commas are not part of the values, and the last value has no comma
    // because the bracket follows it.
    EXPECT_EQ(level.density + "|" + level.red + "|" + level.green + "|" + level.blue + "|" + level.transition,
              ".0002,|.5,|.6,|.7,|0")
        << "each value with its comma, as the cull fog's boxes hold theirs";

    const std::size_t team = source.find("british");
    // The span is built by hand around the 7 letters of "british", which stand after both
    // statements that putInto changes.
    mapscript::ComposedScript script{source, {{&mymapgsc::allies, team, team + 7}}};
    // One letter longer than mp_dunes, while the new density is as long as ".0002,", so the span
    // of allies must move by 1 to cover "british" again.
    level.map = "mp_sahara";
    level.density = "0.001,";
    level.putInto(script);
    EXPECT_EQ(script.text, "main()\n{\n\tmaps\\mp\\mp_sahara_fx::main();\n\tsetExpFog(0.001,.5, .6, .7, 0);\n"
                           "\tgame[\"allies\"] = \"british\";\n}\n");
    const auto* allies = script.spanOf(&mymapgsc::allies);
    EXPECT_EQ(script.text.substr(allies->begin, allies->end - allies->begin), "british");

    const Cod2Level none = Cod2Level::of("main()\n{\n}\n");
    EXPECT_FALSE(none.hasFog || none.hasMap) << "no place for the rows: they stay as a new level has them";
    EXPECT_EQ(none.density, Cod2Level().density);
}

TEST(Cod2Level, EachAlliedTeamHasItsOwnSoldierTypes)
{
    using mapscript::cod2::soldierTypesOf;
    const auto joined = [](std::initializer_list<const char*> items) {
        std::string all;
        for (const char* item : items)
            all += std::string(all.empty() ? "" : " ") + item;
        return all;
    };
    EXPECT_EQ(joined(soldierTypesOf("american")), "normandy");
    EXPECT_EQ(joined(soldierTypesOf("british")), "normandy africa");
    EXPECT_EQ(joined(soldierTypesOf("russian")), "coats padded");
    // With no team the lists are merged without repeats: "normandy" belongs to two teams but
    // appears once, giving 4 names instead of 5.
    EXPECT_EQ(joined(soldierTypesOf("")), "normandy africa coats padded") << "no team picked yet";
}

} // namespace
