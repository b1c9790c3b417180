// Fuzz target for the map script composer: any 52 field texts against the composition's invariants.
#include "mapscript/ComposedScript.h"
#include "mapscript/MapGscForm.h"
#include "mapscript/MapScriptFields.h"
#include "mapscript/ScriptDocument.h"
#include "mapscript/mymapgsc.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "Invariant.h"

using fuzz::check;
using fuzz::count;
using fuzz::lineBreaks;
using fuzz::onlyWholeLineBreaks;
using mapscript::mymapgsc;

namespace {

using mapscript::Field;

// How often a field stands in the script: `game` in all nine setting keys, the two spare paths nowhere.
std::size_t occurrences(Field field)
{
    if (field == &mymapgsc::game)
        return 9;
    if (field == &mymapgsc::pathfx2 || field == &mymapgsc::pathgx3)
        return 0;
    return 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Fields end at a backslash followed by any other byte; a doubled backslash stands for one.
    // Fields the input does not reach stay empty, as in a record no one has written.
    FuzzedDataProvider input(data, size);
    mymapgsc record;
    // Declaration order, which is also the order the input fills them in.
    for (const mapscript::NamedField& named : mapscript::kAllFields)
        record.*named.field = input.ConsumeRandomLengthString();
    const mymapgsc before = record;

    const std::string text = record.sHead();
    check(record.sHead() == text, "sHead gives the same text twice");
    for (const auto& [name, field] : mapscript::kAllFields)
        check(record.*field == before.*field, "sHead changes no field");

    std::size_t length = 236;
    std::size_t breaks = 30;
    std::size_t crs = 30;
    std::size_t lfs = 30;
    bool wholeBreaks = true;
    for (const auto& [name, field] : mapscript::kAllFields) {
        const std::string& value = record.*field;
        const std::size_t times = occurrences(field);
        length += times * value.size();
        breaks += times * lineBreaks(value);
        crs += times * count(value, '\r');
        lfs += times * count(value, '\n');
        wholeBreaks = wholeBreaks && (times == 0 || onlyWholeLineBreaks(value));
    }
    check(text.size() == length, "length is 236 + 9 x game + the 49 other fields that occur");
    check(text.starts_with(record.sMain + "\r\n{\r\n"), "the function head, then the opening brace on its own line");
    check(text.ends_with("\";\r\n\r\n\r\n }"), "the layout line, two empty lines, then \" }\" with no break after");
    check(count(text, '\r') == crs && count(text, '\n') == lfs, "no CR or LF is added, lost or changed");
    // Some fields stand side by side (effect, alias, loadfx, pathfx; game and a key), so a field
    // ending in CR before one starting with LF makes a line break of its own; only count exactly
    // when no field has a stray CR or LF.
    if (wholeBreaks)
        check(lineBreaks(text) == breaks, "30 line breaks (31 lines) plus those inside the fields");

    mymapgsc spare = record;
    spare.pathfx2.clear();
    spare.pathgx3.clear();
    check(spare.sHead() == text, "pathfx2 and pathgx3 take no part in the text");

    // With the form's own fixed texts, each field stands in the text where the composer says, and a
    // file of that text opened and composed again with nothing changed is the same bytes.
    mymapgsc form = record;
    for (const mapscript::form::Row& row : mapscript::form::kRows)
        if (!mapscript::form::editable(row))
            form.*row.field = row.start;
    const mapscript::ComposedScript composed = mapscript::ComposedScript::of(form);
    check(composed.text == form.sHead(), "the composer's text is sHead's");
    check(composed.spans.size() == std::size(mapscript::kEditableFields), "every field the mapper edits has a place");
    for (const mapscript::ComposedScript::FieldSpan& span : composed.spans)
        check(composed.text.substr(span.begin, span.end - span.begin) == form.*span.field,
              "a field's place holds its text");
    check(mapscript::ScriptDocument::ofFormLayout(form).compose(form).text == composed.text + "\r\n",
          "the form's own file composes to its own bytes");
    return 0;
}
