/*
 * Joins the two constant arrays into one table of rows, built once, and answers look-ups and
 * display texts from it. buildRow copies a map's common values and buildRows then adds the
 * optional ones, so the rows are complete before Rows() hands them out. A caller passes a name to
 * FindMap, then gives the row to sDisplay, or the name to sMissNote when the result is nullptr.
 */
#include "worldspawn/WorldspawnTable.h"

#include <algorithm>
#include <array>
#include <string>

#include "worldspawn/WorldspawnData.h"

namespace worldspawn {

namespace {

using RowArray = std::array<MapRow, kMapValues.size()>;

// Copies the views into strings the row owns and splits the extraLines bits into flags:
// extra::origin is 4, so it sets originLine and leaves the other two false.
MapRow buildRow(const MapValues& values)
{
    // Every row opens with "{", closes with "}" and is of class worldspawn; the extra lines' fields
    // start empty and are filled from the extra lines' table.
    MapRow row;
    row.name = std::string(values.map);
    row.settings = SettingsClass{
        .oChar = "{",
        .oChar2 = "}",
        .northyaw = std::string(values.northyaw),
        .color = std::string(values.color),
        .Ambient = std::string(values.Ambient),
        .sundiffusecolor = std::string(values.sundiffusecolor),
        .diffusefraction = std::string(values.diffusefraction),
        .classname = "worldspawn",
        .sundirection = std::string(values.sundirection),
        .suncolor = std::string(values.suncolor),
        .sunlight = std::string(values.sunlight),
        .spawnflags = {},
        .origin = {},
        .contrastgain = {},
        .model = {},
        .script_dronelag = {},
        .script_noteworthy = {},
        .script_wait = {},
        .script_delay = {},
        .bouncefraction = {},
    };
    row.contrastgainLine = (values.extraLines & extra::contrastgain) != 0;
    row.spawnflagsLine = (values.extraLines & extra::spawnflags) != 0;
    row.originLine = (values.extraLines & extra::origin) != 0;
    return row;
}

RowArray buildRows()
{
    RowArray rows;
    std::ranges::transform(kMapValues, rows.begin(), buildRow);
    for (const ExtraValue& extraValue : kExtraValues) {
        // The result is dereferenced unchecked, so a name in kExtraValues that no row has would
        // write past the end of the array.
        const auto row = std::ranges::find(rows, extraValue.map, &MapRow::name);
        // The member pointer selects which field receives the value: for sp_decoytown it writes
        // "1.7" into script_dronelag.
        row->settings.*extraValue.field = extraValue.value;
        if (!extraValue.leadLabel.empty()) {
            row->leadLabel = extraValue.leadLabel;
            // The lead line keeps the field, not its text, so sDisplay reads the value from the
            // row's settings like the others.
            row->leadField = extraValue.field;
        }
    }
    return rows;
}

} // namespace

std::span<const MapRow> WorldspawnTable::Rows()
{
    // Built on the first call and kept until the program ends, so spans, row pointers and the
    // names' c_str() stay valid for callers that store them, as frmTavrik's list does.
    static const RowArray rows = buildRows();
    return rows;
}

const MapRow* WorldspawnTable::FindMap(std::string_view map)
{
    const auto rows = Rows();
    // The match is exact, including case and spaces, and an empty name finds nothing because each
    // row has a name.
    const auto found = std::ranges::find(rows, map, &MapRow::name);
    return found == rows.end() ? nullptr : &*found;
}

std::string WorldspawnTable::sDisplay(const MapRow& row)
{
    const SettingsClass& s = row.settings;
    std::string text = s.oChar;
    // The line break goes before each line, so the text starts with the opening brace and ends
    // with the closing one, without a trailing break.
    const auto line = [&text](std::string_view label, const std::string& value) {
        text.append("\r\n").append(label).append(value);
    };
    // The label is tested first because leadField is a null member pointer in rows without a lead
    // line.
    if (!row.leadLabel.empty())
        line(row.leadLabel, s.*row.leadField);
    line("Northyaw -> ", s.northyaw);
    if (row.contrastgainLine)
        line("-contrastgain ->", s.contrastgain);
    line("_color -> ", s.color);
    line("ambient -> ", s.Ambient);
    line("sundiffusecolor -> ", s.sundiffusecolor);
    line("diffusefraction -> ", s.diffusefraction);
    line("classname -> ", s.classname);
    line("sundirection -> ", s.sundirection);
    line("suncolor -> ", s.suncolor);
    line("sunlight -> ", s.sunlight);
    if (row.spawnflagsLine)
        line("spawnflags ->", s.spawnflags);
    if (row.originLine)
        line("origin ->", s.origin);
    line("", s.oChar2);
    return text;
}

std::string WorldspawnTable::sMissNote(std::string_view map)
{
    const std::string stock = "one of the " + std::to_string(Rows().size()) + " stock maps";
    if (map.empty())
        return "No map named: type or pick " + stock;
    // A name pasted by mistake can be huge; the note names its start, and stays a line.
    constexpr std::size_t kLongest = 40;
    if (map.size() <= kLongest)
        return std::string(map) + " is not " + stock;
    // Leaves 37 bytes for the name, so that with the ellipsis, three bytes in UTF-8, the shortened
    // name takes at most 40.
    std::size_t cut = kLongest - 3;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to that
    // character's first byte and drops it whole. With a two-byte character at 36 and 37, cut goes
    // from 37 to 36 and bytes 0 to 35 are kept.
    while (cut > 0 && (static_cast<unsigned char>(map[cut]) & 0xC0) == 0x80)
        --cut;
    return std::string(map.substr(0, cut)) + "\u2026 is not " + stock;
}

} // namespace worldspawn
