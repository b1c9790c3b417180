#include "mapscript/ScriptCheck.h"

#include "gsc/Parser.h"
#include "gsc/ScriptWarnings.h"
#include "mapscript/MapScriptFields.h"

#include <algorithm>
#include <string_view>

namespace mapscript {

namespace {

using NamedField = ScriptCheck::NamedField;
using Problem = ScriptCheck::Problem;

struct Span {
    const NamedField* field;
    std::size_t begin;
    std::size_t end;
};

// Where each named field stands in the composed text: the record composed once with a marker in each
// named field, then each marker's place moved by the lengths of the real texts before it.
std::vector<Span> spansOf(const mymapgsc& record, const std::vector<NamedField>& fields)
{
    // Only the fields without a marker are copied: a named field may hold megabytes.
    mymapgsc marked;
    for (const mapscript::NamedField& f : kAllFields)
        if (std::none_of(fields.begin(), fields.end(), [&](const NamedField& n) { return n.field == f.field; }))
            marked.*f.field = record.*f.field;
    for (std::size_t i = 0; i < fields.size(); ++i)
        marked.*fields[i].field = std::string("\x01").append(std::to_string(i)).append("\x02");
    const std::string text = marked.sHead();
    std::vector<Span> spans;
    std::size_t real = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\x01') {
            ++real;
            continue;
        }
        const std::size_t close = text.find('\x02', at);
        const std::size_t index = std::stoul(text.substr(at + 1, close - at - 1));
        const std::size_t length = (record.*fields[index].field).size();
        spans.push_back({&fields[index], real, real + length});
        real += length;
        at = close;
    }
    return spans;
}

// The field that holds an offset, or that ends nearest before it (the problem is then in the fixed
// text just after the field), or else the first field after it.
const Span* spanAt(const std::vector<Span>& spans, std::size_t offset)
{
    const Span* before = nullptr;
    for (const Span& s : spans) {
        if (s.begin < offset && offset <= s.end)
            return &s;
        if (s.end <= offset)
            before = &s;
    }
    if (before)
        return before;
    return spans.empty() ? nullptr : &spans.front();
}

const NamedField* fieldAt(const std::vector<Span>& spans, std::size_t offset)
{
    const Span* span = spanAt(spans, offset);
    return span ? span->field : nullptr;
}

// For an error in the fixed text between fields: the field that holds what the reader found there,
// when only blanks stand between; a missing comma after a field's own text stays with that field.
const Span* spanOfError(const std::vector<Span>& spans, std::string_view text, std::size_t offset)
{
    for (const Span& s : spans)
        if (s.begin < offset && offset <= s.end)
            return &s;
    const std::size_t found = std::min(text.find_first_not_of(" \t", offset), text.size());
    for (const Span& s : spans)
        if (s.begin == found && s.end > s.begin)
            return &s;
    return spanAt(spans, offset);
}

// A field's text in quotes; a long one shows its start, so that a message stays a line, whatever was pasted.
std::string quoted(std::string_view text)
{
    constexpr std::size_t kLongest = 40;
    std::string quoted = "\"";
    if (text.size() <= kLongest)
        return quoted.append(text).append("\"");
    std::size_t cut = kLongest - 3;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return quoted.append(text.substr(0, cut)).append("\u2026\"");
}

// Where a missing token belongs in its field.
enum class Place { End, Start, Inside };

std::string errorMessage(const NamedField& field, Place place, const gsc::Diagnostic& d)
{
    std::string wanted;
    if (d.expected == ",")
        wanted = "a comma";
    else if (d.expected == ";")
        wanted = "a semicolon";
    else if (d.expected == ")")
        wanted = "a closing bracket";
    else if (d.expected == "]")
        wanted = "a closing square bracket";
    else if (d.expected == "\"")
        wanted = "a closing quote";
    if (!wanted.empty() && place != Place::Inside)
        return std::string(field.name) + " needs " + wanted + (place == Place::End ? " at its end" : " at its start")
               + ", like " + quoted(field.example) + ".";
    return std::string(field.name) + ": " + d.message + "; write it like " + quoted(field.example) + ".";
}

bool isNumber(std::string_view text)
{
    // No number the game reads is this long; a huge paste is not read again to find that out.
    if (text.size() > 64)
        return false;
    // The tree views its source, which must outlive it.
    const std::string source = "f(){x=" + std::string(text) + ";}";
    const gsc::ParseResult read = gsc::Parser::parse(source);
    if (!read.errors.empty() || read.script.functions.empty())
        return false;
    bool number = false;
    read.script.forEachStatement([&](const gsc::Statement& s) {
        if (s.kind == gsc::StatementKind::Assignment && s.expression)
            number = s.expression->isNumber();
    });
    return number;
}

// The text of a field without the punctuation the form keeps in it.
std::string_view bare(std::string_view text, std::string_view before, std::string_view after)
{
    if (text.starts_with(before))
        text.remove_prefix(before.size());
    if (text.ends_with(after))
        text.remove_suffix(after.size());
    return text;
}

struct Needed {
    ScriptCheck::Field field;
    const char* what;
};

// Empty values the game needs.
// clang-format off
constexpr Needed kNeeded[] = {
    {&mymapgsc::allies,  "the game needs the allied team here (american, british or russian)"},
    {&mymapgsc::Ambient, "the game needs an ambient sound here, like \"ambient_mp_harbor\""},
};
// clang-format on

// Origins and wait times, with the punctuation around their number.
struct NumberField {
    ScriptCheck::Field field;
    const char* before;
    const char* after;
};

// clang-format off
constexpr NumberField kNumbers[] = {
    {&mymapgsc::x,     "",  ","},
    {&mymapgsc::y,     "",  ","},
    {&mymapgsc::z,     "",  ""},
    {&mymapgsc::waitT, ",", ""},
    {&mymapgsc::x1,    "",  ","},
    {&mymapgsc::y2,    "",  ","},
    {&mymapgsc::z3,    "",  ""},
    {&mymapgsc::waitV, ",", ""},
};
// clang-format on

// Fields that end a statement: without their ";" the game reads the next line as part of the same
// statement (a call on the loaded effect), which loads but does nothing the mapper meant.
constexpr ScriptCheck::Field kStatementEnds[] = {&mymapgsc::pathfx, &mymapgsc::pathfx1};

// The effect table's index, which without its brackets would name another table.
constexpr ScriptCheck::Field kEffectIndexes[] = {&mymapgsc::alias, &mymapgsc::alias2};

// The looping call's first argument, which without its quotes would call a function of that name.
constexpr ScriptCheck::Field kLoopingNames[] = {&mymapgsc::alias1, &mymapgsc::alias3};

const NamedField* named(const std::vector<NamedField>& fields, ScriptCheck::Field field)
{
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [field](const NamedField& f) { return f.field == field; });
    return found == fields.end() ? nullptr : &*found;
}

} // namespace

std::vector<Problem> ScriptCheck::of(const mymapgsc& record, std::string_view text,
                                     const std::vector<NamedField>& fields)
{
    const std::vector<Span> spans = spansOf(record, fields);
    // Read without keeping the tree, as --check reads: a field pasted full of statements would cost
    // many times its size.
    gsc::ScriptWarnings warnings;
    const gsc::ParseResult read = gsc::Parser::parse(text, warnings);
    std::vector<Problem> problems;
    for (const gsc::Diagnostic& d : read.errors)
        if (const Span* span = spanOfError(spans, text, d.position.offset)) {
            const std::size_t at = d.position.offset;
            const Place place = at == span->end && span->begin < at ? Place::End
                                : span->begin >= at                 ? Place::Start
                                                                    : Place::Inside;
            problems.push_back({true, span->field->field, errorMessage(*span->field, place, d)});
        }
    // A script the game refuses says nothing certain about what its statements would do: the warnings
    // read from them wait for a clean read; those of the fields alone do not.
    for (const gsc::Diagnostic& d : problems.empty() ? warnings.take() : std::vector<gsc::Diagnostic>{}) {
        const NamedField* field = fieldAt(spans, d.position.offset + 1);
        if (!field)
            continue;
        std::string message = std::string(field->name) + ": " + d.message;
        if (field->field == &mymapgsc::alias1 || field->field == &mymapgsc::alias3)
            message += "; give its effect line the same name, like " + quoted(field->example);
        else if (field->field == &mymapgsc::soldierT || field->field == &mymapgsc::soldierV
                 || field->field == &mymapgsc::germanT || field->field == &mymapgsc::germanV)
            message += "; pick a key from the list";
        problems.push_back({false, field->field, message + "."});
    }
    for (const Needed& n : kNeeded)
        if (const NamedField* field = named(fields, n.field); field && (record.*n.field).empty())
            problems.push_back({false, n.field, std::string(field->name) + " is empty: " + n.what + "."});
    for (const ScriptCheck::Field index : kEffectIndexes) {
        const NamedField* field = named(fields, index);
        const std::string& text = record.*index;
        if (field && !(text.starts_with('[') && text.ends_with(']')))
            problems.push_back({false, index,
                                std::string(field->name)
                                    + ": level._effect needs the effect's name in "
                                      "brackets and quotes, like "
                                    + quoted(field->example) + "."});
    }
    for (const ScriptCheck::Field name : kLoopingNames) {
        const NamedField* field = named(fields, name);
        const std::string& text = record.*name;
        if (field && !(text.size() >= 3 && text.front() == '"' && text.ends_with("\",")))
            problems.push_back({false, name,
                                std::string(field->name)
                                    + ": loopfx needs the effect's name in quotes "
                                      "with a comma after it, like "
                                    + quoted(field->example) + "."});
    }
    for (const ScriptCheck::Field end : kStatementEnds) {
        const NamedField* field = named(fields, end);
        if (field && !(record.*end).ends_with(';'))
            problems.push_back({false, end,
                                std::string(field->name)
                                    + ": the statement needs a semicolon at its end; "
                                      "write it like "
                                    + quoted(field->example) + "."});
    }
    for (const NumberField& n : kNumbers) {
        const NamedField* field = named(fields, n.field);
        const std::string_view number = bare(record.*n.field, n.before, n.after);
        if (field && !isNumber(number))
            problems.push_back({false, n.field,
                                std::string(field->name) + ": " + quoted(number) + " is not a number; write it like "
                                    + quoted(field->example) + "."});
    }
    // One problem a field is enough: a field the game refuses is not also warned about.
    std::vector<Problem> shown;
    for (Problem& p : problems) {
        const bool refused = std::any_of(problems.begin(), problems.end(),
                                         [&](const Problem& e) { return e.error && e.field == p.field; });
        if (p.error || !refused)
            shown.push_back(std::move(p));
    }
    return shown;
}

} // namespace mapscript
