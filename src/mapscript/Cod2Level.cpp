/*
 * Writes a level's script from a record of fields, and reads the fog values and map name out of a
 * script or puts them back into one. Reading and putting back share placesIn, which finds the byte
 * ranges in a parsed script, so putInto replaces the very stretches that `of` would read. Only
 * those ranges change; the rest of the text stays as it was. The list of soldier types per team at
 * the end stands apart from this.
 */
#include "mapscript/Cod2Level.h"

#include "mapscript/ComposedScript.h"

#include "gsc/Parser.h"
#include "gsc/TreeWalk.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace mapscript {

namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Key `allies` with value `american` gives the line ` game["allies"] = "american";`.
void appendSetting(std::string& text, const std::string& key, const std::string& value)
{
    text.append(" game[\"").append(key).append("\"] = \"").append(value).append("\";").append(kLineBreak);
}

} // namespace

// Joins the record's fields as they stand, in the order the script needs them. The map and the
// five fog values come from this level instead of the record.
std::string Cod2Level::compose(const mymapgsc& r) const
{
    // clang-format off
    std::string text;
    text.append(r.sMain).append(kLineBreak);
    text.append("{").append(kLineBreak);
    // The suffix `_fx` is what placesIn later looks for: map `mp_x` is written as
    // `maps\mp\mp_x_fx::main();`.
    text.append(" maps\\mp\\").append(map).append("_fx::main();").append(kLineBreak);
    text.append(" ").append(kLineBreak);
    text.append(" ").append(r.effect).append(r.alias).append(r.loadfx).append(r.pathfx).append(kLineBreak);
    text.append(" ").append(r.maps).append("(").append(r.alias1).append(" (").append(r.x).append(" ").append(r.y)
        .append(" ").append(r.z).append(")").append(r.waitT).append(");").append(kLineBreak);
    text.append(" ").append(r.effect1).append(r.alias2).append(r.loadfx1).append(r.pathfx1).append(kLineBreak);
    text.append(" ").append(r.maps1).append("(").append(r.alias3).append(" (").append(r.x1).append(" ").append(r.y2)
        .append(" ").append(r.z3).append(")").append(r.waitV).append(");").append(kLineBreak);
    text.append(kLineBreak);
    text.append(kLineBreak);
    text.append(" ").append(r.sCF).append("(").append(r.a).append(" ").append(r.b).append(" ").append(r.c).append(" ")
        .append(r.d).append(" ").append(r.e).append(" ").append(r.f).append(");").append(kLineBreak);
    // Only spaces are put between the values, so the first four must bring their own commas, as
    // `0.001,` does. The ranges of placesIn include those commas for the same reason.
    text.append(" setExpFog(").append(density).append(" ").append(red).append(" ").append(green).append(" ")
        .append(blue).append(" ").append(transition).append(");").append(kLineBreak);
    text.append(" ").append(r.mp).append(" (\"").append(r.Ambient).append("\");").append(kLineBreak);
    text.append(kLineBreak);
    text.append(kLineBreak);
    text.append(" ").append(r.mMP).append(kLineBreak);
    text.append(kLineBreak);
    text.append(kLineBreak);
    appendSetting(text, r.attackers, r.allies);
    appendSetting(text, r.defenders, r.axis);
    appendSetting(text, r.attackers1, r.allies1);
    appendSetting(text, r.defender1, r.axis1);
    text.append(kLineBreak);
    text.append(kLineBreak);
    appendSetting(text, r.soldierT, r.division);
    appendSetting(text, r.germanT, r.germanD);
    text.append(kLineBreak);
    text.append(kLineBreak);
    text.append(" }");
    return text;
    // clang-format on
}

namespace {

// Where a script writes what a CoD2 level's rows hold: the first setExpFog call's five arguments (each
// but the last up to its comma) and the map in the first `..._fx::main()` call's path.
struct Places {
    struct Range {
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    std::optional<std::array<Range, 5>> fog;
    std::optional<Range> map;
};

// Walks every function's statements and keeps the first fitting call of each kind; later ones are
// ignored. The ranges are offsets into `source`, so `read` must be the parse of that same text.
Places placesIn(std::string_view source, const gsc::ParseResult& read)
{
    Places places;
    std::vector<const gsc::Statement*> statements;
    std::vector<const gsc::Expression*> expressions;
    const auto see = [&](const gsc::Expression& e) {
        if (e.kind != gsc::ExpressionKind::Call)
            return;
        // A call with a script path before its name, or with another number of arguments, is
        // passed over.
        if (!places.fog && e.isCallOf("setExpFog") && e.path.empty() && e.arguments.size() == 5) {
            std::array<Places::Range, 5> fog;
            std::size_t i = 0;
            for (const gsc::Expression* argument : e.arguments) {
                // The end lies one past the comma: in `setExpFog(0.001, 0.5, ...` the first range
                // holds `0.001,` and the second starts at `0.5`, leaving the space between them
                // outside both. The fifth ends with its argument, before the parenthesis.
                const std::size_t end = i + 1 < 5 ? source.find(',', argument->end) + 1 : argument->end;
                fog[i++] = {argument->begin.offset, end};
            }
            places.fog = fog;
        }
        const std::string_view path = e.path;
        const std::size_t last = path.find_last_of("\\/");
        const std::string_view script = last == std::string_view::npos ? path : path.substr(last + 1);
        // The length test refuses a script named just `_fx`, which would leave an empty map name.
        // For `mp_x_fx`, 7 bytes long, the range covers the first 4, `mp_x`.
        if (!places.map && e.isCallOf("main") && script.size() > 3 && script.ends_with("_fx")) {
            // Subtracting the pointers needs the path to view the bytes of `source` itself, so a
            // parse of a copy of the text would not do.
            const auto begin = static_cast<std::size_t>(script.data() - source.data());
            places.map = Places::Range{begin, begin + script.size() - 3};
        }
    };
    for (const gsc::Function& f : read.script.functions)
        gsc::TreeWalk::statements(f.body, statements, [&](const gsc::Statement& s) {
            gsc::TreeWalk::expressions(s.target, expressions, see);
            gsc::TreeWalk::expressions(s.expression, expressions, see);
        });
    return places;
}

} // namespace

Cod2Level Cod2Level::of(std::string_view source)
{
    return of(source, gsc::Parser::parse(source));
}

// Spares a caller that already holds the parse a second one. Values whose place is not found keep
// their defaults, and hasFog and hasMap tell these from values that were read.
Cod2Level Cod2Level::of(std::string_view source, const gsc::ParseResult& read)
{
    Cod2Level level;
    const Places places = placesIn(source, read);
    const auto text = [source](Places::Range r) { return std::string(source.substr(r.begin, r.end - r.begin)); };
    if (places.fog) {
        std::string* parts[] = {&level.density, &level.red, &level.green, &level.blue, &level.transition};
        for (std::size_t i = 0; i < 5; ++i)
            *parts[i] = text((*places.fog)[i]);
    }
    if (places.map)
        level.map = text(*places.map);
    level.hasFog = places.fog.has_value();
    level.hasMap = places.map.has_value();
    return level;
}

void Cod2Level::putInto(ComposedScript& script) const
{
    // Parsed afresh from the script's present text, because the offsets must fit the string edited
    // below.
    const Places places = placesIn(script.text, gsc::Parser::parse(script.text));
    struct Edit {
        Places::Range range;
        const std::string* text;
    };
    std::vector<Edit> edits;
    if (places.fog) {
        // The same order as the call's arguments and as in `of`; changing one alone would swap
        // values.
        const std::string* parts[] = {&density, &red, &green, &blue, &transition};
        for (std::size_t i = 0; i < 5; ++i)
            edits.push_back({(*places.fog)[i], parts[i]});
    }
    if (places.map)
        edits.push_back({*places.map, &map});
    // From the last place back, so that each edit leaves the places before it where they were.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) { return a.range.begin > b.range.begin; });
    for (const Edit& e : edits) {
        const std::size_t length = e.range.end - e.range.begin;
        // Equal text needs no edit and leaves the spans alone.
        if (script.text.compare(e.range.begin, length, *e.text) == 0)
            continue;
        script.text.replace(e.range.begin, length, *e.text);
        for (ComposedScript::FieldSpan& span : script.spans)
            if (span.begin >= e.range.end) {
                span.begin = span.begin + e.text->size() - length;
                span.end = span.end + e.text->size() - length;
            }
    }
}

// True for the fields listed here, none of which compose writes. A field that compose starts to
// write has to leave this list.
bool Cod2Level::leavesOut(std::string mymapgsc::*field)
{
    return field == &mymapgsc::soldierV || field == &mymapgsc::weather || field == &mymapgsc::germanV
           || field == &mymapgsc::germanW || field == &mymapgsc::layout1 || field == &mymapgsc::layoutimage;
}

namespace cod2 {

// A team other than these three, letter case included, gets all four types. The lists are static
// because an initializer_list only points to its array, which must outlive the return.
std::initializer_list<const char*> soldierTypesOf(std::string_view team)
{
    static constexpr std::initializer_list<const char*> american = {"normandy"};
    static constexpr std::initializer_list<const char*> british = {"normandy", "africa"};
    static constexpr std::initializer_list<const char*> russian = {"coats", "padded"};
    static constexpr std::initializer_list<const char*> all = {"normandy", "africa", "coats", "padded"};
    if (team == "american")
        return american;
    if (team == "british")
        return british;
    if (team == "russian")
        return russian;
    return all;
}

} // namespace cod2

} // namespace mapscript
