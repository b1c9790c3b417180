#include "worldspawn/WorldspawnTable.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "worldspawn/WorldspawnData.h"

namespace worldspawn {

namespace {

using RowArray = std::array<MapRow, kMapValues.size()>;

MapRow BuildRow(const MapValues& values)
{
    MapRow row;
    row.name = values.map;
    SettingsClass& s = row.settings;
    s.oChar = "{";
    s.oChar2 = "}";
    s.classname = "worldspawn";
    s.northyaw = values.northyaw;
    s.color = values.color;
    s.Ambient = values.Ambient;
    s.sundiffusecolor = values.sundiffusecolor;
    s.diffusefraction = values.diffusefraction;
    s.sundirection = values.sundirection;
    s.suncolor = values.suncolor;
    s.sunlight = values.sunlight;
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

struct Line {
    std::string_view label;
    std::string_view value;
};

} // namespace

std::span<const MapRow> WorldspawnTable::Rows()
{
    static const auto rows = BuildRows();
    return rows;
}

const MapRow* WorldspawnTable::FindMap(std::string_view map)
{
    const auto rows = Rows();
    const auto found = std::ranges::find(rows, map, &MapRow::name);
    return found == rows.end() ? nullptr : &*found;
}

std::string WorldspawnTable::sDisplay(const MapRow& row)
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
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < count; ++i) {
        if (i != 0) {
            text += kLineBreak;
        }
        text += lines[i].label;
        text += lines[i].value;
    }
    return text;
}

} // namespace worldspawn
