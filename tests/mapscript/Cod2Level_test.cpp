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
    Cod2Level level;
    level.map = "mp_dunes";
    const std::string text = level.compose(record);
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
    const auto* division = script.spanOf(&mymapgsc::division);
    ASSERT_NE(division, nullptr);
    EXPECT_EQ(text.substr(division->begin, division->end - division->begin), "africa");
    EXPECT_EQ(script.spanOf(&mymapgsc::weather), nullptr);
    EXPECT_EQ(script.spanOf(&mymapgsc::layout1), nullptr);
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
    EXPECT_EQ(joined(soldierTypesOf("")), "normandy africa coats padded") << "no team picked yet";
}

} // namespace
