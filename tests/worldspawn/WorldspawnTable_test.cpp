#include "worldspawn/WorldspawnTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using worldspawn::MapRow;
using worldspawn::SettingsClass;
using worldspawn::WorldspawnTable;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::string Display(std::string_view map)
{
    const MapRow* row = WorldspawnTable::FindMap(map);
    return row ? WorldspawnTable::sDisplay(*row) : std::string{};
}

std::size_t Index(const MapRow* row)
{
    return static_cast<std::size_t>(row - WorldspawnTable::Rows().data());
}

TEST(WorldspawnTable, DisplayOfMpBrecourt)
{
    EXPECT_EQ(Display("mp_brecourt"),
              "{\r\n"
              "Northyaw -> 90\r\n"
              "_color -> 0.470588 0.560784 0.627451\r\n"
              "ambient -> 0.00\r\n"
              "sundiffusecolor -> 0.909804 0.952941 1.000000\r\n"
              "diffusefraction -> 0.35\r\n"
              "classname -> worldspawn\r\n"
              "sundirection -> -40 44 0\r\n"
              "suncolor -> 1.000000 1.000000 1\r\n"
              "sunlight -> .8\r\n"
              "spawnflags ->8\r\n"
              "}");
}

TEST(WorldspawnTable, DisplayOfSpCityhall)
{
    EXPECT_EQ(Display("sp_cityhall"),
              "{\r\n"
              "model ->xmodel/prop_barrel_silver_snow\r\n"
              "Northyaw -> \r\n"
              "_color -> 1 .96 .98\r\n"
              "ambient -> .0\r\n"
              "sundiffusecolor -> .9 .9 .96\r\n"
              "diffusefraction -> .40\r\n"
              "classname -> worldspawn\r\n"
              "sundirection -> -31 -242 0\r\n"
              "suncolor -> 1 .96 .98\r\n"
              "sunlight -> 1.25\r\n"
              "origin ->\r\n"
              "}");
}

TEST(WorldspawnTable, FindMapMatchesWholeNamesExactly)
{
    struct Hit {
        std::string_view map;
        std::size_t index;
    };
    const Hit hits[] = {
        {"mp_breakout", 0},         {"mp_farmhouse", 7},        {"mp_trainstation", 12},
        {"sp_88ridge", 13},         {"sp_breakout", 16},        {"sp_downtown_assault", 22},
        {"sp_hill400_assault", 28}, {"sp_hill400_defend", 29},  {"sp_trainyard", 39},
    };
    for (const Hit& hit : hits) {
        const MapRow* row = WorldspawnTable::FindMap(hit.map);
        ASSERT_NE(row, nullptr) << hit.map;
        EXPECT_EQ(Index(row), hit.index) << hit.map;
        EXPECT_EQ(row->name, hit.map);
    }

    const std::string_view misses[] = {
        "MP_BREAKOUT", "Mp_breakout", " mp_breakout", "mp_breakout ", "mp_breakou",
        "",            "--SP_LEVELS--", "MP/SP_LEVELS", "sp_hill400",
    };
    for (std::string_view miss : misses) {
        EXPECT_EQ(WorldspawnTable::FindMap(miss), nullptr) << '"' << miss << '"';
    }
}

TEST(WorldspawnTable, NamesAreDistinctLowerCaseMpThenSpInOrder)
{
    const auto rows = WorldspawnTable::Rows();
    ASSERT_EQ(rows.size(), 40u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string& name = rows[i].name;
        EXPECT_TRUE(name.starts_with(i < 13 ? "mp_" : "sp_")) << i << ": " << name;
        EXPECT_TRUE(std::ranges::none_of(name, [](unsigned char c) { return std::isupper(c) != 0; }))
            << name;
        EXPECT_TRUE(names.insert(name).second) << "twice: " << name;
        EXPECT_EQ(WorldspawnTable::FindMap(name), &rows[i]) << name;
    }
    EXPECT_TRUE(std::ranges::is_sorted(rows.begin(), rows.begin() + 13, {}, &MapRow::name));
    EXPECT_TRUE(std::ranges::is_sorted(rows.begin() + 13, rows.end(), {}, &MapRow::name));
}

TEST(WorldspawnTable, EveryDisplayIsFramedAndSized)
{
    std::size_t shortest = std::string::npos;
    std::size_t longest = 0;
    std::size_t fewestLines = std::string::npos;
    std::size_t mostLines = 0;
    for (const MapRow& row : WorldspawnTable::Rows()) {
        const std::string text = WorldspawnTable::sDisplay(row);
        EXPECT_TRUE(text.starts_with("{\r\n")) << row.name;
        EXPECT_TRUE(text.ends_with("\r\n}")) << row.name;
        const std::vector<std::string> lines = Lines(text);
        for (const std::string& line : lines) {
            EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << row.name;
        }
        const std::size_t extras = (row.leadLabel.empty() ? 0 : 1) + (row.contrastgainLine ? 1 : 0)
                                   + (row.spawnflagsLine ? 1 : 0) + (row.originLine ? 1 : 0);
        EXPECT_EQ(lines.size(), 11 + extras) << row.name;
        EXPECT_EQ(std::ranges::count(lines, std::string("classname -> worldspawn")), 1) << row.name;
        shortest = std::min(shortest, text.size());
        longest = std::max(longest, text.size());
        fewestLines = std::min(fewestLines, lines.size());
        mostLines = std::max(mostLines, lines.size());
    }
    EXPECT_EQ(shortest, 187u);
    EXPECT_EQ(longest, 263u);
    EXPECT_EQ(fewestLines, 11u);
    EXPECT_EQ(mostLines, 13u);
}

TEST(WorldspawnTable, DisplayLengthIsLabelsValuesAndLineBreaks)
{
    // The nine lines every map shows, with their labels' own trailing spaces.
    struct Line {
        std::string_view label;
        std::string SettingsClass::*field;
    };
    const Line always[] = {
        {"Northyaw -> ", &SettingsClass::northyaw},
        {"_color -> ", &SettingsClass::color},
        {"ambient -> ", &SettingsClass::Ambient},
        {"sundiffusecolor -> ", &SettingsClass::sundiffusecolor},
        {"diffusefraction -> ", &SettingsClass::diffusefraction},
        {"classname -> ", &SettingsClass::classname},
        {"sundirection -> ", &SettingsClass::sundirection},
        {"suncolor -> ", &SettingsClass::suncolor},
        {"sunlight -> ", &SettingsClass::sunlight},
    };
    for (const MapRow& row : WorldspawnTable::Rows()) {
        const SettingsClass& s = row.settings;
        std::size_t lines = 2;
        std::size_t length = s.oChar.size() + s.oChar2.size();
        const auto add = [&](std::string_view label, const std::string& value) {
            ++lines;
            length += label.size() + value.size();
        };
        for (const Line& line : always) {
            add(line.label, s.*line.field);
        }
        if (!row.leadLabel.empty()) {
            add(row.leadLabel, s.*row.leadField);
        }
        if (row.contrastgainLine) {
            add("-contrastgain ->", s.contrastgain);
        }
        if (row.spawnflagsLine) {
            add("spawnflags ->", s.spawnflags);
        }
        if (row.originLine) {
            add("origin ->", s.origin);
        }
        EXPECT_EQ(WorldspawnTable::sDisplay(row).size(), length + 2 * (lines - 1)) << row.name;
    }
}

TEST(WorldspawnTable, SpBreakoutIsMpBreakoutPlusOriginLine)
{
    std::string expected = Display("mp_breakout");
    ASSERT_TRUE(expected.ends_with("\r\n}"));
    expected.insert(expected.size() - 3, "\r\norigin ->");
    EXPECT_EQ(Display("sp_breakout"), expected);
}

TEST(WorldspawnTable, LinesThatShowLabelsAloneOrUnusualValues)
{
    struct Case {
        std::string_view map;
        std::size_t line;
        std::string_view text;
    };
    const Case cases[] = {
        {"mp_dawnville", 8, "suncolor -> 1.2"},
        {"mp_dawnville", 9, "sunlight -> "},
        {"mp_downtown", 1, "Northyaw -> "},
        {"mp_downtown", 2, "-contrastgain ->.4"},
        {"mp_downtown", 3, "_color -> 1 .96 .98"},
        {"mp_matmata", 6, "diffusefraction -> "},
        {"sp_hill400_assault", 2, "Northyaw -> "},
        {"sp_hill400_assault", 3, "_color -> "},
        {"sp_hill400_assault", 4, "ambient -> "},
        {"sp_hill400_defend", 1, "Northyaw -> "},
        {"sp_hill400_defend", 2, "_color -> "},
        {"sp_hill400_defend", 3, "ambient -> "},
        {"sp_newvillers", 3, "_color -> 0.5 0.5 .62 1"},
        {"sp_bergstein", 10, "origin ->0 0 0"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(Display(c.map));
        ASSERT_LT(c.line, lines.size()) << c.map;
        EXPECT_EQ(lines[c.line], c.text) << c.map << " line " << c.line;
    }
}

TEST(WorldspawnTable, LeadLinesCarryTheirRowsOwnLabels)
{
    struct Case {
        std::string_view map;
        std::string_view lead;
    };
    const Case cases[] = {
        {"mp_matmata", "Model ->xmodel/dome_04"},
        {"sp_cityhall", "model ->xmodel/prop_barrel_silver_snow"},
        {"sp_decoytown", "script_dronelag -> 1.7"},
        {"sp_demolition", "script_noteworthy -> has_explosives"},
        {"sp_duhoc_defend", "script_wait -> 15"},
        {"sp_hill400_assault", "script_delay ->2"},
        {"sp_newvillers", "bouncefraction ->.4"},
        {"sp_toujane_ride", "bouncefraction ->.1"},
    };
    std::set<std::string_view> leadMaps;
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(Display(c.map));
        ASSERT_GE(lines.size(), 3u) << c.map;
        EXPECT_EQ(lines[1], c.lead) << c.map;
        EXPECT_TRUE(lines[2].starts_with("Northyaw -> ")) << c.map;
        leadMaps.insert(c.map);
    }
    for (const MapRow& row : WorldspawnTable::Rows()) {
        EXPECT_EQ(!row.leadLabel.empty(), leadMaps.contains(row.name)) << row.name;
    }
}

TEST(WorldspawnTable, OptionalFieldsHoldValuesOnlyWhereTheirLinesShow)
{
    struct Case {
        std::string SettingsClass::*field;
        std::set<std::string_view> maps;
    };
    const Case cases[] = {
        {&SettingsClass::spawnflags, {"mp_brecourt"}},
        {&SettingsClass::contrastgain, {"mp_downtown"}},
        {&SettingsClass::origin, {"sp_bergstein"}},
        {&SettingsClass::model, {"mp_matmata", "sp_cityhall"}},
        {&SettingsClass::script_dronelag, {"sp_decoytown"}},
        {&SettingsClass::script_noteworthy, {"sp_demolition"}},
        {&SettingsClass::script_wait, {"sp_duhoc_defend"}},
        {&SettingsClass::script_delay, {"sp_hill400_assault"}},
        {&SettingsClass::bouncefraction, {"sp_newvillers", "sp_toujane_ride"}},
    };
    for (const MapRow& row : WorldspawnTable::Rows()) {
        for (const Case& c : cases) {
            EXPECT_EQ(!(row.settings.*c.field).empty(), c.maps.contains(row.name)) << row.name;
        }
        EXPECT_EQ(row.contrastgainLine, row.name == "mp_downtown") << row.name;
        EXPECT_EQ(row.spawnflagsLine, row.name == "mp_brecourt") << row.name;
        const bool origin = row.name.starts_with("sp_") && row.name != "sp_88ridge" && row.name != "sp_beltot";
        EXPECT_EQ(row.originLine, origin) << row.name;
        const std::string text = WorldspawnTable::sDisplay(row);
        EXPECT_EQ(text.ends_with("\r\norigin ->" + row.settings.origin + "\r\n}"), origin) << row.name;
    }
}

} // namespace
