#include "worldspawn/WorldspawnTable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <unordered_map>

#include "worldspawn/WorldspawnData.h"

namespace worldspawn {

namespace {

using RowArray = std::array<MapRow, kMapValues.size()>;

MapRow BuildRow(const MapValues& values)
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

RowArray BuildRows()
{
    RowArray rows;
    std::ranges::transform(kMapValues, rows.begin(), BuildRow);
    for (const ExtraValue& extraValue : kExtraValues) {
        const auto row = std::ranges::find(rows, extraValue.map, &MapRow::name);
        row->settings.*extraValue.field = extraValue.value;
        if (!extraValue.leadLabel.empty()) {
            row->leadLabel = extraValue.leadLabel;
            row->leadField = extraValue.field;
        }
    }
    return rows;
}

std::string compose(const MapRow& row);

// The table never changes, so each row's display text and the name index are made once.
struct Table {
    RowArray rows = BuildRows();
    std::array<std::string, kMapValues.size()> displays;
    std::unordered_map<std::string_view, const MapRow*> byName;

    Table()
    {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            displays[i] = compose(rows[i]);
            byName.try_emplace(rows[i].name, &rows[i]);
        }
    }
};

const Table& TheTable()
{
    static const Table table;
    return table;
}

struct Line {
    std::string_view label;
    std::string_view value;
};


std::string compose(const MapRow& row)
{
    const SettingsClass& s = row.settings;
    std::array<Line, 15> lines{};
    std::size_t count = 0;
    const auto add = [&](std::string_view label, std::string_view value) {
        lines[count++] = {label, value};
    };
    add("", s.oChar);
    if (!row.leadLabel.empty()) {
        add(row.leadLabel, s.*row.leadField);
    }
    add("Northyaw -> ", s.northyaw);
    if (row.contrastgainLine) {
        add("-contrastgain ->", s.contrastgain);
    }
    add("_color -> ", s.color);
    add("ambient -> ", s.Ambient);
    add("sundiffusecolor -> ", s.sundiffusecolor);
    add("diffusefraction -> ", s.diffusefraction);
    add("classname -> ", s.classname);
    add("sundirection -> ", s.sundirection);
    add("suncolor -> ", s.suncolor);
    add("sunlight -> ", s.sunlight);
    if (row.spawnflagsLine) {
        add("spawnflags ->", s.spawnflags);
    }
    if (row.originLine) {
        add("origin ->", s.origin);
    }
    add("", s.oChar2);

    constexpr std::string_view kLineBreak = "\r\n";
    std::size_t length = (count - 1) * kLineBreak.size();
    for (std::size_t i = 0; i < count; ++i) {
        length += lines[i].label.size() + lines[i].value.size();
    }
    std::string text(length, '\0');
    char* out = text.data();
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) {
            out = std::copy(kLineBreak.begin(), kLineBreak.end(), out);
        }
        out = std::copy(lines[i].label.begin(), lines[i].label.end(), out);
        out = std::copy(lines[i].value.begin(), lines[i].value.end(), out);
    }
    return text;
}

} // namespace

std::span<const MapRow> WorldspawnTable::Rows()
{
    return TheTable().rows;
}

const MapRow* WorldspawnTable::FindMap(std::string_view map)
{
    const auto& index = TheTable().byName;
    const auto found = index.find(map);
    return found == index.end() ? nullptr : found->second;
}

std::string WorldspawnTable::sDisplay(const MapRow& row)
{
    const Table& table = TheTable();
    if (&row >= table.rows.data() && &row < table.rows.data() + table.rows.size())
        return table.displays[static_cast<std::size_t>(&row - table.rows.data())];
    return compose(row);
}

} // namespace worldspawn
