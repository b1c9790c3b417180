/*
 * Joins the record's fields and fixed script text into one string, top to bottom in a single pass.
 * Room is reserved first from the field sizes, then each statement is appended with its line
 * break. An empty field leaves its line in place, so the line count changes just when a field
 * brings line breaks of its own.
 */
#include "mapscript/mymapgsc.h"

#include "mapscript/MapScriptFields.h"

#include <string_view>

namespace mapscript {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// One setting line:  game["<game><key>"] = "<value>";
void appendSetting(std::string& text, const std::string& game, const std::string& key, const std::string& value)
{
    // The game text and the key join with nothing between them: "g", "key" and "v" give the line
    // game["gkey"] = "v"; with one leading space. An empty value still writes the line, with empty
    // quotes.
    text.append(" game[\"").append(game).append(key).append("\"] = \"").append(value).append("\";").append(kLineBreak);
}

// Room for every field and the fixed lines at once: a huge field is then copied once, not again each
// time the text outgrows its room.
std::size_t composedSize(const mymapgsc& record)
{
    // The 2048 has to cover the fixed text and the repeats of game, which goes into nine setting
    // lines. It is no limit: past it the string just grows again.
    std::size_t size = 2048;
    for (const NamedField& f : kAllFields)
        size += (record.*f.field).size();
    return size;
}

} // namespace

std::string mymapgsc::sHead() const
{
    // clang-format off
    // One statement per line of the script; every field goes in unchanged.
    std::string text;
    text.reserve(composedSize(*this));
    text.append(sMain).append(kLineBreak);
    text.append("{").append(kLineBreak);
    text.append(" ").append(kLineBreak);
    // These four fields touch, so a space or quote needed between them must come from the fields
    // themselves.
    text.append(" ").append(effect).append(alias).append(loadfx).append(pathfx).append(kLineBreak);
    // With maps "m", alias1 "a", coordinates 1, 2, 3 and waitT ", 4" this gives  m(a (1 2 3), 4);
    // so the comma belongs to waitT.
    text.append(" ").append(maps).append("(").append(alias1).append(" (").append(x).append(" ").append(y).append(" ")
        .append(z).append(")").append(waitT).append(");").append(kLineBreak);
    text.append(" ").append(effect1).append(alias2).append(loadfx1).append(pathfx1).append(kLineBreak);
    // x1, y2 and z3 are the second position's one triple, despite their uneven numbering.
    text.append(" ").append(maps1).append("(").append(alias3).append(" (").append(x1).append(" ").append(y2).append(" ")
        .append(z3).append(")").append(waitV).append(");").append(kLineBreak);
    text.append(kLineBreak);
    text.append(kLineBreak);
    text.append(" ").append(sCF).append("(").append(a).append(" ").append(b).append(" ").append(c).append(" ").append(d)
        .append(" ").append(e).append(" ").append(f).append(");").append(kLineBreak);
    // The quotes are added here, so Ambient must hold its text without them.
    text.append(" ").append(mp).append(" (\"").append(Ambient).append("\");").append(kLineBreak);
    text.append(kLineBreak);
    text.append(kLineBreak);
    text.append(" ").append(mMP).append(kLineBreak);
    text.append(kLineBreak);
    text.append(kLineBreak);
    appendSetting(text, game, attackers, allies);
    appendSetting(text, game, defenders, axis);
    appendSetting(text, game, attackers1, allies1);
    appendSetting(text, game, defender1, axis1);
    text.append(kLineBreak);
    text.append(kLineBreak);
    // The third argument is the key and the fourth its value: division belongs to soldierT and
    // weather to soldierV.
    appendSetting(text, game, soldierT, division);
    appendSetting(text, game, soldierV, weather);
    appendSetting(text, game, germanT, germanD);
    appendSetting(text, game, germanV, germanW);
    text.append(kLineBreak);
    appendSetting(text, game, layoutimage, layout1);
    text.append(kLineBreak);
    text.append(kLineBreak);
    text.append(" }");
    return text;
    // clang-format on
}

} // namespace mapscript
