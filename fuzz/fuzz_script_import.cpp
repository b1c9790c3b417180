// Fuzz target for the map script import: any bytes as a file, against what an import must keep.
#include "gsc/Lexer.h"
#include "gsc/Parser.h"
#include "mapscript/MapGscForm.h"
#include "mapscript/MapScriptFields.h"
#include "mapscript/ScriptDocument.h"
#include "mapscript/ScriptImport.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "Invariant.h"
#include "MapScriptExample.h"
#include "RecordFields.h"

using fuzz::check;
using mapscript::mymapgsc;
using mapscript::ScriptImport;

namespace {

using Field = std::string mymapgsc::*;

const mymapgsc kFixed = examples::windowFixedTexts();

// One box of each line whose statement the form writes only from its boxes: both effects, both loops, the fog.
constexpr Field kStatementBoxes[] = {&mymapgsc::alias, &mymapgsc::alias2, &mymapgsc::alias1, &mymapgsc::alias3,
                                     &mymapgsc::a};

// A value the form keeps is a piece of the file, inside the punctuation its box adds.
void checkTakenFromTheFile(const mymapgsc& record, std::string_view input)
{
    for (Field field : mapscript::kEditableFields) {
        std::string_view value = record.*field;
        const std::string_view before = mapscript::form::rowOf(field)->before;
        const std::string_view after = mapscript::form::rowOf(field)->after;
        if (!value.empty()) {
            check(value.starts_with(before) && value.ends_with(after) && value.size() >= before.size() + after.size(),
                  "a value taken from the file has its box's punctuation around it");
            value = value.substr(before.size(), value.size() - before.size() - after.size());
        }
        check(input.find(value) != std::string_view::npos, "every value the form keeps stands in the file");
    }
}

// Every field's value stands in the script's tokens, never in a comment or between two lines of one: a
// statement the edit put where the reader sees a comment would be saved and lost.
void checkFieldsInTokens(const mapscript::ComposedScript& composed)
{
    std::vector<std::pair<std::size_t, std::size_t>> tokens;
    gsc::Lexer lexer(composed.text);
    for (gsc::Token t = lexer.next(); t.kind != gsc::TokenKind::End; t = lexer.next()) {
        const auto begin = static_cast<std::size_t>(t.text.data() - composed.text.data());
        tokens.emplace_back(begin, begin + t.text.size());
    }
    const auto inAToken = [&](std::size_t at) {
        const auto after = std::upper_bound(tokens.begin(), tokens.end(), std::make_pair(at, ~std::size_t(0)));
        return after != tokens.begin() && at < std::prev(after)->second;
    };
    for (const mapscript::ComposedScript::FieldSpan& span : composed.spans)
        if (span.begin < span.end)
            check(inAToken(span.begin) && inAToken(span.end - 1), "every field's value stands in the script's tokens");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto read = ScriptImport::read(input, "mp_fuzz.gsc", kFixed);
    const gsc::ParseResult parsed = gsc::Parser::parse(input);

    if (const auto* refusal = std::get_if<diagnostic::Diagnostic>(&read)) {
        if (parsed.errors.empty()) {
            check(!parsed.script.function("main"), "a script the reader accepts is refused only without main()");
            check(refusal->code == diagnostic::Code::NoMain, "a script without main() is refused saying so");
        } else {
            const gsc::Diagnostic& first = parsed.errors.front();
            check(refusal->position == first.position && refusal->message == first.message,
                  "a script the reader refuses is refused with its first error, line and column");
        }
        return 0;
    }

    const ScriptImport::Imported& imported = std::get<ScriptImport::Imported>(read);
    check(parsed.errors.empty(), "only a script the reader accepts is imported");
    mymapgsc fixedKept = kFixed;
    for (Field field : mapscript::kEditableFields)
        fixedKept.*field = imported.record.*field;
    check(examples::differences(imported.record, fixedKept).empty(),
          "the fields a mapper cannot edit keep the form's texts");
    check(imported.note.starts_with("mp_fuzz.gsc: "), "the line about the opened file names it");
    check(
        std::none_of(imported.leftOut.begin(), imported.leftOut.end(), [](const std::string& l) { return l.empty(); }),
        "every statement left out is named");
    checkTakenFromTheFile(imported.record, input);

    // The file as the document: with nothing changed it is the file byte for byte, and each field it
    // holds stands where its value is written.
    const mapscript::ScriptDocument document(std::string(input), imported.record, imported.places);
    const mapscript::ComposedScript unchanged = document.compose(imported.record);
    check(unchanged.text == input, "open and Check Work with nothing changed give the file as it was");
    for (const mapscript::ComposedScript::FieldSpan& span : unchanged.spans) {
        const mapscript::form::Row& row = *mapscript::form::rowOf(span.field);
        std::string_view value = imported.record.*span.field;
        if (value.size() >= std::string_view(row.before).size() + std::string_view(row.after).size()) {
            value.remove_prefix(std::string_view(row.before).size());
            value.remove_suffix(std::string_view(row.after).size());
        }
        check(input.substr(span.begin, span.end - span.begin) == value, "a field's place in the file holds its value");
    }

    // Edited, the file still reads: with every field but the head emptied (each statement of the form
    // goes), and with every empty field filled (each statement the file lacks is added).
    mymapgsc emptied = imported.record;
    mymapgsc filled = imported.record;
    for (const mapscript::form::Row& row : mapscript::form::kRows) {
        if (!mapscript::form::editable(row) || row.field == &mymapgsc::sMain)
            continue;
        emptied.*row.field = std::string();
        if ((filled.*row.field).empty())
            filled.*row.field = *row.start ? row.start : "a";
    }
    for (const mymapgsc* edited : {&emptied, &filled}) {
        const mapscript::ComposedScript edit = document.compose(*edited);
        check(gsc::Parser::parse(edit.text).errors.empty(), "a file edited in place still reads");
        checkFieldsInTokens(edit);
        // Respaced as the file writes, an added statement still holds each field's text where it says.
        for (const mapscript::ComposedScript::FieldSpan& span : edit.spans) {
            const mapscript::form::Row& row = *mapscript::form::rowOf(span.field);
            const std::string_view whole = edited->*span.field;
            std::string_view value = whole;
            if (value.size() >= std::string_view(row.before).size() + std::string_view(row.after).size()
                && value.starts_with(row.before) && value.ends_with(row.after)) {
                value.remove_prefix(std::string_view(row.before).size());
                value.remove_suffix(std::string_view(row.after).size());
            }
            const std::string_view placed = std::string_view(edit.text).substr(span.begin, span.end - span.begin);
            check(placed == whole || placed == value, "a field's place in the edited file holds its text");
        }
    }

    // When the file gave every line the form writes a statement from, what check Work writes imports back
    // into the same fields with nothing left out. With a box of those still empty the form writes a
    // broken line, which may fail to read or swallow the next line.
    if (std::any_of(std::begin(kStatementBoxes), std::end(kStatementBoxes),
                    [&](Field f) { return (imported.record.*f).empty(); }))
        return 0;
    const auto again = ScriptImport::read(imported.record.sHead() + "\r\n", "mp_fuzz.gsc", kFixed);
    const auto* reread = std::get_if<ScriptImport::Imported>(&again);
    check(reread != nullptr, "what the form writes from a file that filled all its lines reads");
    check(examples::differences(reread->record, imported.record).empty(),
          "what the form writes from an imported file imports into the same fields");
    check(reread->leftOut.empty(), "what the form writes from an imported file is all kept");
    return 0;
}
