/*
 * Carries effect data between the main window's record and the level's list of loads and
 * placements, and fits the main script to a separate effects script. Both directions go through
 * kRows and the fieldsOf() helpers, which give a level entry the exact punctuated text the form
 * holds, so intoLevel() can tell an edited row from an untouched one by plain comparison. The
 * script functions work on text instead: one cuts the effect lines and moves the remaining field
 * spans, the other inserts the call to the effects script. All hold no state and return or fill
 * what the caller passes.
 */
#include "mapscript/FormEffects.h"

#include "effects/EffectOrigin.h"
#include "effects/FxScript.h"
#include "gsc/Parser.h"
#include "gsc/SourceEdits.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace mapscript {

namespace {

using Field = std::string mymapgsc::*;

// The fields of one of the form's effect rows: its load, then its looping effect.
struct Row {
    Field alias;
    Field path;
    Field name;
    Field x;
    Field y;
    Field z;
    Field wait;
};

// A row's index is also the index into the level's loads and placements. The second row's members
// are numbered unevenly (x1, y2, z3), so a mix-up here would send values to the wrong box.
constexpr Row kRows[] = {
    {&mymapgsc::alias, &mymapgsc::pathfx, &mymapgsc::alias1, &mymapgsc::x, &mymapgsc::y, &mymapgsc::z,
     &mymapgsc::waitT},
    {&mymapgsc::alias2, &mymapgsc::pathfx1, &mymapgsc::alias3, &mymapgsc::x1, &mymapgsc::y2, &mymapgsc::z3,
     &mymapgsc::waitV},
};

// The value between the form's punctuation, or the whole text when it lacks it.
std::string bare(const std::string& text, std::string_view before, std::string_view after)
{
    // The size test keeps the two marks from sharing a character: `["]` starts with `["` and ends
    // with `"]`, yet 3 - 2 - 2 would wrap around. For `["fire"]` it is substr(2, 4), giving
    // `fire`.
    if (text.size() >= before.size() + after.size() && text.starts_with(before) && text.ends_with(after))
        return text.substr(before.size(), text.size() - before.size() - after.size());
    return text;
}

// Memberwise equality is what intoLevel() relies on; a default one stands for a row the level
// lacks.
struct LoadFields {
    std::string alias;
    std::string path;
    bool operator==(const LoadFields&) const = default;
};

struct PlacementFields {
    std::string name;
    std::string x;
    std::string y;
    std::string z;
    std::string wait;
    bool operator==(const PlacementFields&) const = default;
};

LoadFields fieldsOf(const effects::EffectLoad& load)
{
    return {"[\"" + load.alias + "\"]", "(\"" + load.path + "\");"};
}

PlacementFields fieldsOf(const effects::EffectPlacement& placement)
{
    PlacementFields fields{"\"" + placement.alias + "\",", {}, {}, {}, "," + placement.delay};
    if (const auto numbers = effects::EffectOrigin::numbersOf(placement.origin)) {
        fields.x = (*numbers)[0] + ",";
        fields.y = (*numbers)[1] + ",";
        // No comma here: z ends the origin, and the form's own z fields hold none either.
        fields.z = (*numbers)[2];
    }
    return fields;
}

LoadFields loadFields(const mymapgsc& record, const Row& row)
{
    return {record.*row.alias, record.*row.path};
}

PlacementFields placementFields(const mymapgsc& record, const Row& row)
{
    return {record.*row.name, record.*row.x, record.*row.y, record.*row.z, record.*row.wait};
}

} // namespace

void FormEffects::intoForm(const effects::LevelEffects& level, mymapgsc& record)
{
    for (std::size_t n = 0; n < 2; ++n) {
        const Row& row = kRows[n];
        // Loads and placements are counted apart, so a level with one load and two placements
        // still fills the second row's loop fields.
        const LoadFields load = n < level.loads.size() ? fieldsOf(level.loads[n]) : LoadFields{};
        const PlacementFields placement = n < level.placements.size() ? fieldsOf(level.placements[n])
                                                                      : PlacementFields{};
        record.*row.alias = load.alias;
        record.*row.path = load.path;
        record.*row.name = placement.name;
        record.*row.x = placement.x;
        record.*row.y = placement.y;
        record.*row.z = placement.z;
        record.*row.wait = placement.wait;
    }
}

void FormEffects::intoLevel(const mymapgsc& record, effects::LevelEffects& level)
{
    for (std::size_t n = 0; n < 2; ++n) {
        const Row& row = kRows[n];
        const LoadFields load = loadFields(record, row);
        const bool hasLoad = n < level.loads.size();
        // Writes only a row that differs from the level's, and appends only right at the list's
        // end. With one load in the level, an unchanged first row is skipped and a filled second
        // row becomes loads[1].
        if (!(load == (hasLoad ? fieldsOf(level.loads[n]) : LoadFields{})) && (hasLoad || n == level.loads.size())) {
            if (!hasLoad)
                level.loads.emplace_back();
            level.loads[n].alias = bare(load.alias, "[\"", "\"]");
            level.loads[n].path = bare(load.path, "(\"", "\");");
        }
        const PlacementFields placement = placementFields(record, row);
        const bool hasPlacement = n < level.placements.size();
        if (!(placement == (hasPlacement ? fieldsOf(level.placements[n]) : PlacementFields{}))
            && (hasPlacement || n == level.placements.size())) {
            if (!hasPlacement)
                level.placements.emplace_back();
            effects::EffectPlacement& p = level.placements[n];
            p.alias = bare(placement.name, "\"", "\",");
            // Fields `16,`, `24,` and `0` become `(16, 24, 0)`.
            p.origin = "(" + bare(placement.x, "", ",") + ", " + bare(placement.y, "", ",") + ", " + placement.z + ")";
            p.delay = bare(placement.wait, ",", "");
        }
    }
}

mymapgsc FormEffects::withoutEffects(mymapgsc record)
{
    // Clears the fourteen row fields of a copy; the fixed captions, such as the loadfx one, stay.
    for (const Row& row : kRows)
        for (Field field : {row.alias, row.path, row.name, row.x, row.y, row.z, row.wait})
            record.*field = std::string();
    return record;
}

ComposedScript FormEffects::withoutEffectLines(ComposedScript script)
{
    // The lines that hold a field of an effect row, last first, so that those before keep their places.
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    for (const Row& row : kRows)
        for (Field field : {row.alias, row.path, row.name, row.x, row.y, row.z, row.wait})
            if (const ComposedScript::FieldSpan* span = script.spanOf(field)) {
                const std::size_t begin = gsc::SourceEdits::lineStart(script.text, span->begin);
                const std::size_t end = gsc::SourceEdits::lineEnd(script.text, span->end);
                lines.emplace_back(begin, end + gsc::SourceEdits::lineBreakLength(script.text, end));
            }
    std::sort(lines.begin(), lines.end());
    // Fields of one statement share a line and give equal ranges; erasing such a range twice would
    // take the text that follows it.
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        const auto [begin, end] = *line;
        script.text.erase(begin, end - begin);
        std::vector<ComposedScript::FieldSpan> kept;
        // Spans before the cut stay, those after it move back by its length, and those that
        // overlap it go with the text.
        for (const ComposedScript::FieldSpan& span : script.spans) {
            if (span.end <= begin)
                kept.push_back(span);
            else if (span.begin >= end)
                kept.push_back(
                    {span.field, span.begin - (end - begin), span.end - (end - begin), span.filesPunctuation});
        }
        script.spans = std::move(kept);
    }
    return script;
}

std::string FormEffects::withCall(std::string_view mainScript, std::string_view map)
{
    // Checking for an existing call first keeps a repeated use from adding a second one.
    if (map.empty() || effects::FxScript::calledBy(mainScript, map))
        return std::string(mainScript);
    const gsc::ParseResult read = gsc::Parser::parse(mainScript);
    // A script with parse errors counts as having no main() and comes back unchanged.
    const gsc::Function* main = read.errors.empty() ? read.script.function("main") : nullptr;
    if (!main)
        return std::string(mainScript);
    // One past the start of the body, so the call lands inside main() before its first statement.
    const std::size_t body = main->body->begin.offset + 1;
    // In the indentation of main()'s first statement, the form's one blank for the form's own lines.
    std::string_view indent = "\t";
    if (!main->body->statements.empty())
        indent = gsc::SourceEdits::indentOf(mainScript, main->body->statements.front()->begin.offset);
    const gsc::SourceEdits::Edit call = gsc::SourceEdits::lineAfter(mainScript, body, indent,
                                                                    effects::FxScript::callFor(map));
    return gsc::SourceEdits::apply(mainScript, {call});
}

} // namespace mapscript
