/*
 * Holds the stock map table to a golden text file and to short lists kept here. Rows() gives the
 * table's order, FindMap() answers with a row of that same table or null, and sDisplay() and
 * sMissNote() turn a row or a missed name into the text to show. The tests only read the table and
 * share no state, so their order does not matter.
 */
#include "Golden.h"
#include "worldspawn/WorldspawnTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <string_view>

namespace {

using worldspawn::MapRow;
using worldspawn::SettingsClass;
using worldspawn::WorldspawnTable;

// The 40 maps in table order, each found by its name and shown character for character.
TEST(WorldspawnTable, RowsAndDisplaysAreTheGoldenCopy)
{
    const golden::Golden displays("worldspawn_displays.txt");
    ASSERT_EQ(displays.names().size(), 40u) << "the golden copy itself";

    const auto rows = WorldspawnTable::Rows();
    // Fatal, because the loop uses a row's index to read names() as well.
    ASSERT_EQ(rows.size(), displays.names().size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& name = displays.names()[i];
        EXPECT_EQ(rows[i].name, name) << "row " << i + 1;
        // Compares addresses, not contents: Rows() has to give a view of the table FindMap()
        // searches, since a copy's rows would lie elsewhere.
        EXPECT_EQ(WorldspawnTable::FindMap(name), &rows[i]) << name;
        EXPECT_EQ(WorldspawnTable::sDisplay(rows[i]), displays.text(name)) << name;
    }
}

TEST(WorldspawnTable, FindMapMatchesWholeNamesOnly)
{
    // Near misses: other case, a space at either end, a last letter short, nothing at all, the
    // list's heading, the window's opening text, and the shared start of sp_hill400_assault and
    // sp_hill400_defend.
    const std::string_view misses[] = {
        "MP_BREAKOUT",   "Mp_breakout",  " mp_breakout", "mp_breakout ", "mp_breakou", "",
        "--SP_LEVELS--", "MP/SP_LEVELS", "sp_hill400",
    };
    for (std::string_view miss : misses) {
        EXPECT_EQ(WorldspawnTable::FindMap(miss), nullptr) << '"' << miss << '"';
    }
}

// The window copies a row's whole record, so a value its display does not show would still reach it.
TEST(WorldspawnTable, OptionalFieldsHoldValuesOnlyWhereTheirLinesShow)
{
    struct Case {
        std::string SettingsClass::*field;
        std::set<std::string_view> maps;
    };
    // clang-format off
    const Case cases[] = {
        {&SettingsClass::spawnflags,        {"mp_brecourt"}},
        {&SettingsClass::contrastgain,      {"mp_downtown"}},
        {&SettingsClass::origin,            {"sp_bergstein"}},
        {&SettingsClass::model,             {"mp_matmata", "sp_cityhall"}},
        {&SettingsClass::script_dronelag,   {"sp_decoytown"}},
        {&SettingsClass::script_noteworthy, {"sp_demolition"}},
        {&SettingsClass::script_wait,       {"sp_duhoc_defend"}},
        {&SettingsClass::script_delay,      {"sp_hill400_assault"}},
        {&SettingsClass::bouncefraction,    {"sp_newvillers", "sp_toujane_ride"}},
    };
    // clang-format on
    for (const MapRow& row : WorldspawnTable::Rows()) {
        for (const Case& c : cases) {
            // Checks both directions: spawnflags has to be filled for mp_brecourt and empty in the
            // other 39 rows.
            EXPECT_EQ(!(row.settings.*c.field).empty(), c.maps.contains(row.name)) << row.name;
        }
    }
}

// The note repeats the name as given, except that an empty one gets its own sentence and a long
// one is cut: the 47 characters of the pasted name come back as the first 37 and an ellipsis.
TEST(WorldspawnTable, AMissSaysTheNameIsNoStockMap)
{
    struct Case {
        std::string_view map;
        std::string note;
    };
    // clang-format off
    const Case cases[] = {
        {"mp_harbor", "mp_harbor is not one of the 40 stock maps"},
        {"MP_BREAKOUT", "MP_BREAKOUT is not one of the 40 stock maps"},
        {"--SP_LEVELS--", "--SP_LEVELS-- is not one of the 40 stock maps"},
        {"", "No map named: type or pick one of the 40 stock maps"},
        {"mp_a_name_pasted_by_mistake_that_runs_on_and_on", "mp_a_name_pasted_by_mistake_that_runs\u2026 is not one of the 40 stock maps"},
    };
    // clang-format on
    for (const Case& c : cases) {
        ASSERT_EQ(WorldspawnTable::FindMap(c.map), nullptr) << "a miss";
        EXPECT_EQ(WorldspawnTable::sMissNote(c.map), c.note);
    }
}

} // namespace
