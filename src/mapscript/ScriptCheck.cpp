#include "mapscript/ScriptCheck.h"

#include "gsc/KnownScripts.h"
#include "gsc/ModCheck.h"
#include "gsc/Parser.h"
#include "gsc/ScriptWarnings.h"
#include "mapscript/MapGscForm.h"
#include "text/Ascii.h"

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

// Where each named field stands in the composed text, in the text's order.
std::vector<Span> spansOf(const ComposedScript& script, const std::vector<NamedField>& fields)
{
    std::vector<Span> spans;
    for (const NamedField& field : fields)
        if (const ComposedScript::FieldSpan* span = script.spanOf(field.field))
            spans.push_back({&field, span->begin, span->end});
    std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
    return spans;
}

// The field whose own text holds what the reader found at `offset`: the token it holds or the string
// around it, a token missing at its end, or, past blanks, the token it starts with; none for a problem
// in the fixed text of the form or in a statement the file keeps.
const Span* spanAt(const std::vector<Span>& spans, std::string_view text, std::size_t offset)
{
    for (const Span& s : spans)
        if ((s.begin <= offset && offset < s.end) || (s.begin < offset && offset == s.end))
            return &s;
    for (const Span& s : spans)
        if (offset + 1 == s.begin && offset < text.size() && text[offset] == '"')
            return &s;
    const std::size_t found = std::min(text.find_first_not_of(" \t", offset), text.size());
    for (const Span& s : spans)
        if (s.begin == found && s.end > s.begin)
            return &s;
    return nullptr;
}

// The same problem told by its line, for a problem no field holds.
Problem onLine(const gsc::Diagnostic& d)
{
    return {d.severity == gsc::Severity::Error, nullptr,
            "Line " + std::to_string(d.position.line) + ": " + d.message + ".", d.position.line};
}

// A field's text in quotes as the window shows it, not escaped; a long one shows its start, cut at a
// character, so that a message stays a line, whatever was pasted.
std::string quotedShort(std::string_view text)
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
               + ", like " + quotedShort(field.example) + ".";
    return std::string(field.name) + ": " + d.message + "; write it like " + quotedShort(field.example) + ".";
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
std::string_view withoutPunctuation(std::string_view text, std::string_view before, std::string_view after)
{
    if (text.starts_with(before))
        text.remove_prefix(before.size());
    if (text.ends_with(after))
        text.remove_suffix(after.size());
    return text;
}

// What a field of each kind needs, in the order the problems are told.
// clang-format off
struct Need {
    form::Kind kind;
    const char* what;
};
constexpr Need kNeeds[] = {
    {form::Kind::Team,  " is empty: the game needs the allied team here (american, british or russian)."},
    {form::Kind::Sound, " is empty: the game needs an ambient sound here, like \"ambient_mp_harbor\"."},
    {form::Kind::Index, ": level._effect needs the effect's name in brackets and quotes, like "},
    {form::Kind::Name,  ": loopfx needs the effect's name in quotes with a comma after it, like "},
    {form::Kind::Path,  ": the statement needs a semicolon at its end; write it like "},
};
// clang-format on

// Whether a field of the kind holds what it needs. An effect file without its ";" makes the game read
// the next line as part of the same statement (a call on the loaded effect), which loads but does
// nothing the mapper meant; an index without brackets names another table; a looping name without
// quotes calls a function of that name.
bool holdsWhatItNeeds(form::Kind kind, const std::string& text)
{
    switch (kind) {
    case form::Kind::Team:
    case form::Kind::Sound:
        return !text.empty();
    case form::Kind::Index:
        return text.starts_with('[') && text.ends_with(']');
    case form::Kind::Name:
        return text.size() >= 3 && text.front() == '"' && text.ends_with("\",");
    case form::Kind::Path:
        return text.ends_with(';');
    default:
        return true;
    }
}

// The origins and wait times of the looping effects, which the game reads as numbers.
bool isLoopNumber(const form::Row& row)
{
    const bool loop = row.statement == form::Statement::Loop1 || row.statement == form::Statement::Loop2;
    return loop && (row.kind == form::Kind::Number || row.kind == form::Kind::Wait);
}

// A value of a statement whose box holds nothing but the punctuation the form keeps in it, or blanks:
// the statement then has a gap (`setCullFog (0, 6500, , .8, .8, 0);`) or one value fewer, which the
// game reads without a word and the level then lacks. Empty keys, teams and sounds have their own words.
bool leftEmpty(const form::Row& row, const std::string& text)
{
    switch (row.kind) {
    case form::Kind::Index:
    case form::Kind::Path:
    case form::Kind::Name:
    case form::Kind::Number:
    case form::Kind::Wait:
        return withoutPunctuation(text, row.before, row.after).find_first_not_of(" \t") == std::string_view::npos;
    default:
        return false;
    }
}

const NamedField* named(const std::vector<NamedField>& fields, ScriptCheck::Field field)
{
    const auto found = std::find_if(fields.begin(), fields.end(),
                                    [field](const NamedField& f) { return f.field == field; });
    return found == fields.end() ? nullptr : &*found;
}

} // namespace

std::vector<Problem> ScriptCheck::of(const mymapgsc& record, const ComposedScript& script,
                                     const std::vector<NamedField>& fields, const std::filesystem::path& file,
                                     const std::atomic<bool>* stop, gsc::Game game, const std::string& written)
{
    const std::string_view text = script.text;
    const std::vector<Span> spans = spansOf(script, fields);
    // Read without keeping the tree, as --check reads: a field pasted full of statements would cost
    // many times its size.
    gsc::ModCheck::Reading reading;
    const gsc::ParseResult read = gsc::Parser::parse(text, reading, stop);
    std::vector<Problem> problems;
    for (const gsc::Diagnostic& d : read.errors) {
        const Span* span = spanAt(spans, text, d.position.offset);
        if (!span) {
            problems.push_back(onLine(d));
            continue;
        }
        const std::size_t at = d.position.offset;
        const Place place = at == span->end && span->begin < at ? Place::End
                            : span->begin >= at                 ? Place::Start
                                                                : Place::Inside;
        problems.push_back({true, span->field->field, errorMessage(*span->field, place, d), d.position.line});
    }
    // A script the game refuses says nothing certain about what its statements would do or call: the
    // checks read from them wait for a clean read; those of the fields alone do not.
    gsc::KnownScripts known;
    const auto emptiedOnLine = [&](int line) {
        for (const form::Row& row : form::kRows) {
            const ComposedScript::FieldSpan* span = script.spanOf(row.field);
            if (span && named(fields, row.field) && leftEmpty(row, record.*row.field)
                && 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(span->begin), '\n') == line)
                return true;
        }
        return false;
    };
    for (const gsc::Diagnostic& d : problems.empty()
                                        ? gsc::ModCheck::all(reading, read, text, file, known, game).problems
                                        : std::vector<gsc::Diagnostic>{}) {
        const Span* span = spanAt(spans, text, d.position.offset);
        // A box left empty in a built-in's statement is said below, in the box's own words.
        if (d.code == gsc::Code::BuiltinArguments && emptiedOnLine(d.position.line))
            continue;
        if (d.code == gsc::Code::UnknownScript && !written.empty()
            && text::scriptPathKey(d.found) == text::scriptPathKey(written))
            continue;
        if (!span) {
            problems.push_back(onLine(d));
            continue;
        }
        const NamedField* field = span->field;
        const form::Kind kind = form::rowOf(field->field)->kind;
        // A field that ends a statement says its missing ";" in the form's words, below.
        if (d.expected == ";" && kind == form::Kind::Path)
            continue;
        // A looping name without its quotes is a call of a function of that name: the form's words
        // below say what the field needs instead.
        const ComposedScript::FieldSpan* own = script.spanOf(field->field);
        if (kind == form::Kind::Name && !holdsWhatItNeeds(kind, record.*field->field)
            && !(own && own->filesPunctuation))
            continue;
        std::string message = std::string(field->name) + ": " + d.message;
        if (kind == form::Kind::Name)
            message += "; give its effect line the same name, like " + quotedShort(field->example);
        else if (kind == form::Kind::Key)
            message += "; pick a key from the list";
        problems.push_back({d.severity == gsc::Severity::Error, field->field, message + ".", d.position.line});
    }
    for (const form::Row& row : form::kRows) {
        const NamedField* field = named(fields, row.field);
        if (!field || !leftEmpty(row, record.*row.field))
            continue;
        // In an opened file the punctuation around a value is the file's: the example is the value alone.
        const ComposedScript::FieldSpan* span = script.spanOf(row.field);
        const std::string_view example = span && span->filesPunctuation
                                             ? withoutPunctuation(field->example, row.before, row.after)
                                             : std::string_view(field->example);
        problems.push_back({false, row.field,
                            std::string(field->name) + " is empty: its statement needs a value here, like "
                                + quotedShort(example) + "."});
    }
    for (const Need& need : kNeeds)
        for (const form::Row& row : form::kRows) {
            const NamedField* field = named(fields, row.field);
            if (!field || row.kind != need.kind || holdsWhatItNeeds(row.kind, record.*row.field)
                || leftEmpty(row, record.*row.field))
                continue;
            // In an opened file the brackets, quotes and semicolon around a value are the file's own.
            const bool empty = row.kind == form::Kind::Team || row.kind == form::Kind::Sound;
            const ComposedScript::FieldSpan* span = script.spanOf(row.field);
            if (!empty && span && span->filesPunctuation)
                continue;
            problems.push_back(
                {false, row.field,
                 std::string(field->name) + need.what + (empty ? "" : quotedShort(field->example) + ".")});
        }
    for (form::Statement loop : {form::Statement::Loop1, form::Statement::Loop2})
        for (const form::Row& row : form::kRows) {
            const NamedField* field = named(fields, row.field);
            if (!field || row.statement != loop || !isLoopNumber(row) || leftEmpty(row, record.*row.field))
                continue;
            const std::string_view number = withoutPunctuation(record.*row.field, row.before, row.after);
            if (!isNumber(number))
                problems.push_back({false, row.field,
                                    std::string(field->name) + ": " + quotedShort(number)
                                        + " is not a number; write it like " + quotedShort(field->example) + "."});
        }
    // One problem a field is enough: a field the game refuses is not also warned about.
    std::vector<Problem> shown;
    for (Problem& p : problems) {
        const bool refused = p.field && std::any_of(problems.begin(), problems.end(), [&](const Problem& e) {
                                 return e.error && e.field == p.field;
                             });
        if (p.error || !refused)
            shown.push_back(std::move(p));
    }
    return shown;
}

} // namespace mapscript
