/*
 * Turns a record of the form's fields back into script text, changing the opened file's text where
 * a field differs from its opened value. compose() first settles what becomes of each statement,
 * then gathers edits counted in offsets of the opened text, sorts them and splices them in one
 * pass, and last works out where the untouched fields now stand. A document from ofFormLayout()
 * has no places to edit, so its script is composed anew and the lines of emptied statements are
 * cut. The members are set up once and composing leaves them alone, so each call starts again from
 * the opened text.
 */
#include "mapscript/ScriptDocument.h"

#include "gsc/SourceEdits.h"
#include "text/Ascii.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace mapscript {

namespace {

using form::Statement;

// The order of an edit that replaces or removes. As the greatest value it sorts after the
// insertions at the same offset, whose order is their statement's number, and it is also how
// compose() tells the two apart.
constexpr std::size_t kReplaced = ~std::size_t(0);

// What a statement of the form becomes.
enum class Change { None, Replace, Remove, Insert };

constexpr auto lineStart = gsc::SourceEdits::lineStart;
constexpr auto indentOf = gsc::SourceEdits::indentOf;
constexpr auto lineEnd = gsc::SourceEdits::lineEnd;
constexpr auto lineBreakLength = gsc::SourceEdits::lineBreakLength;
constexpr auto restIsEmpty = gsc::SourceEdits::restIsEmpty;

// The value as the file writes it: the field without the punctuation the form keeps around it, which
// the file has already. A field that lacks it goes in whole.
std::string_view asWritten(std::string_view text, std::string_view before, std::string_view after)
{
    // The size is checked first so that `before` and `after` cannot claim the same character: with
    // a quote on both sides, a text of one lone quote starts and ends right but is shorter than 2,
    // and goes in whole.
    if (text.size() >= before.size() + after.size() && text.starts_with(before) && text.ends_with(after))
        return text.substr(before.size(), text.size() - before.size() - after.size());
    return text;
}

// Fixed texts are passed over, so a statement without an editable row gets no visit, and its
// callers see it as unchanged.
template <typename Visit> void forEachField(Statement statement, Visit visit)
{
    for (const form::Row& row : form::kRows)
        if (row.statement == statement && form::editable(row))
            visit(row);
}

} // namespace

// Replaces [begin, end) of the opened text; with begin equal to end, the text goes in without
// taking anything out.
struct ScriptDocument::Edit {
    std::size_t begin;
    std::size_t end;
    std::string text;
    // Among edits at one offset, the statements added come first, in the form's order.
    std::size_t order;
    // The fields the new text holds, from its start.
    std::vector<ComposedScript::FieldSpan> fields;
};

// spacing_ reads the member text_, not the parameter, which has been moved from by then. That
// works because text_ is declared before spacing_ in the class, and members are initialized in
// that order.
ScriptDocument::ScriptDocument(std::string text, mymapgsc opened, ScriptPlaces places)
    : text_(std::move(text)), opened_(std::move(opened)), places_(std::move(places)), spacing_(ScriptSpacing::of(text_))
{
    // An added line ends as the file's first line does, CRs and all (a file converted twice has two).
    const std::size_t newline = text_.find('\n');
    lineBreak_ = newline == std::string::npos ? "\r\n"
                                              : text_.substr(lineEnd(text_, 0), newline + 1 - lineEnd(text_, 0));
}

ScriptDocument ScriptDocument::ofFormLayout(mymapgsc opened)
{
    // The text has to be made before `opened` is moved into the document on the next line.
    std::string text = opened.sHead() + "\r\n";
    ScriptDocument document(std::move(text), std::move(opened), {});
    document.formLayout_ = true;
    return document;
}

ComposedScript ScriptDocument::composeFormLayout(const mymapgsc& record) const
{
    ComposedScript script = ComposedScript::of(record);
    script.text.append("\r\n");
    // Last line first, so the places of those before stay as they are.
    for (auto i = static_cast<std::size_t>(Statement::Layout); i > static_cast<std::size_t>(Statement::Head); --i) {
        // Head is outside the loop, so its line stays even when its fields are empty. A statement
        // whose fields were empty in the opened file too has not changed and keeps its line.
        const auto statement = static_cast<Statement>(i);
        bool changed = false;
        bool empty = true;
        std::size_t first = script.text.size();
        std::size_t last = 0;
        forEachField(statement, [&](const form::Row& row) {
            changed = changed || record.*row.field != opened_.*row.field;
            empty = empty && (record.*row.field).empty();
            const ComposedScript::FieldSpan* span = script.spanOf(row.field);
            first = std::min(first, span->begin);
            last = std::max(last, span->end);
        });
        if (!changed || !empty || first > last)
            continue;
        // The whole line goes, with its own CR LF. In "a\r\nbcd\r\n" with the fields at 3 to 6,
        // rfind gives 1 and begin is 3, find gives 6 and end is 8. The CR LF appended above lets
        // the script's last line be found the same way.
        const std::size_t begin = script.text.rfind("\r\n", first) + 2;
        const std::size_t end = script.text.find("\r\n", last) + 2;
        script.text.erase(begin, end - begin);
        std::vector<ComposedScript::FieldSpan> kept;
        // Spans before the cut stay, those after it move back by its length, and those inside it
        // are dropped with their line.
        for (const ComposedScript::FieldSpan& span : script.spans) {
            if (span.end <= begin)
                kept.push_back(span);
            else if (span.begin >= end)
                kept.push_back({span.field, span.begin - (end - begin), span.end - (end - begin)});
        }
        script.spans = std::move(kept);
    }
    return script;
}

// Null means that the file lacks the statement, which compose() takes as a reason to insert it
// rather than replace in it.
const ScriptPlaces::StatementPlace* ScriptDocument::placeOf(Statement statement) const
{
    const auto found = std::find_if(
        places_.statements.begin(), places_.statements.end(),
        [statement](const ScriptPlaces::StatementPlace& p) { return p.statement == statement; });
    return found == places_.statements.end() ? nullptr : &*found;
}

const ScriptPlaces::FieldPlace* ScriptDocument::placeOf(form::Field field) const
{
    const auto found = std::find_if(places_.fields.begin(), places_.fields.end(),
                                    [field](const ScriptPlaces::FieldPlace& p) { return p.field == field; });
    return found == places_.fields.end() ? nullptr : &*found;
}

ComposedScript ScriptDocument::compose(const mymapgsc& record) const
{
    if (formLayout_)
        return composeFormLayout(record);
    constexpr auto kFirst = static_cast<std::size_t>(Statement::Head);
    constexpr auto kLast = static_cast<std::size_t>(Statement::Layout);
    Change changes[kLast + 1] = {};
    // All statements are settled before the first edit is made, because an insertion must know
    // whether the statement it would stand after is itself going.
    for (std::size_t i = kFirst; i <= kLast; ++i) {
        const auto statement = static_cast<Statement>(i);
        bool changed = false;
        bool empty = true;
        forEachField(statement, [&](const form::Row& row) {
            changed = changed || record.*row.field != opened_.*row.field;
            empty = empty && (record.*row.field).empty();
        });
        // Head counts as present without a place of its own and is replaced even when emptied, so
        // it is neither inserted nor removed.
        const bool inFile = statement == Statement::Head || placeOf(statement);
        // A statement of the file goes once all its fields are empty; with one emptied and another
        // still filled it is replaced, and the emptied value becomes an empty text in its place.
        if (changed)
            changes[i] = !inFile                                 ? (empty ? Change::None : Change::Insert)
                         : empty && statement != Statement::Head ? Change::Remove
                                                                 : Change::Replace;
    }

    std::vector<Edit> edits;
    std::optional<ComposedScript> composed;
    for (std::size_t i = kFirst; i <= kLast; ++i) {
        const auto statement = static_cast<Statement>(i);
        if (changes[i] == Change::Replace) {
            // Each changed field is an edit of its own, so the commas, blanks and comments between
            // two values of a statement stay as the file has them.
            forEachField(statement, [&](const form::Row& row) {
                const ScriptPlaces::FieldPlace* place = placeOf(row.field);
                if (!place || record.*row.field == opened_.*row.field)
                    return;
                std::string text(asWritten(record.*row.field, row.before, row.after));
                // Taken before the move below: the braces are evaluated from left to right, so
                // text.size() there would be read after the text had gone.
                const std::size_t length = text.size();
                edits.push_back(
                    {place->span.begin, place->span.end, std::move(text), kReplaced, {{row.field, 0, length, true}}});
            });
        } else if (changes[i] == Change::Remove) {
            // The place is there: Remove is chosen only for a statement found in the file.
            edits.push_back(removal(*placeOf(statement)));
        } else if (changes[i] == Change::Insert) {
            if (!composed)
                composed = ComposedScript::of(record);
            // A statement added after one that goes would stand where that one was.
            const ScriptPlaces::StatementPlace* anchor = nullptr;
            // Picks the latest statement in the form's order, not in the file's. With statements 3
            // and 5 in main()'s block, a new 7 goes after 5, or after 3 if 5 is being removed.
            // Statements being inserted are no anchors, so two of them can share one anchor and
            // offset.
            for (const ScriptPlaces::StatementPlace& p : places_.statements) {
                const auto order = static_cast<std::size_t>(p.statement);
                if (p.topLevel && order < i && changes[order] != Change::Remove
                    && (!anchor || p.statement > anchor->statement))
                    anchor = &p;
            }
            edits.push_back(insertion(*composed, statement, anchor));
        }
    }
    // The splice below copies from the end of one edit to the start of the next, so it needs them
    // by offset. Insertions at the same offset fall into the form's order.
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.begin != b.begin ? a.begin < b.begin : a.order < b.order;
    });

    ComposedScript script;
    std::size_t grown = 0;
    for (const Edit& e : edits)
        grown += e.text.size();
    script.text.reserve(text_.size() + grown);
    std::size_t at = 0;
    for (const Edit& e : edits) {
        script.text.append(text_, at, e.begin - at);
        const std::size_t base = script.text.size();
        script.text += e.text;
        for (const ComposedScript::FieldSpan& f : e.fields)
            script.spans.push_back({f.field, base + f.begin, base + f.end, f.filesPunctuation});
        at = e.end;
    }
    script.text.append(text_, at);

    // The fields no edit touched stand where they stood, moved by what the edits before them changed.
    for (const ScriptPlaces::FieldPlace& place : places_.fields) {
        // An edit of 10 to 12 that puts in 5 characters moves a field at 20 by 3, to 23.
        bool touched = false;
        std::ptrdiff_t moved = 0;
        for (const Edit& e : edits) {
            // Replacing an empty value also has begin equal to end, yet it does touch its field,
            // so the order must be looked at too. A true insertion at a field's start moves that
            // field instead.
            const bool inserted = e.order != kReplaced && e.begin == e.end;
            if (!inserted && e.begin <= place.span.begin && place.span.end <= e.end)
                touched = true;
            else if (e.end <= place.span.begin)
                moved += static_cast<std::ptrdiff_t>(e.text.size()) - static_cast<std::ptrdiff_t>(e.end - e.begin);
        }
        if (!touched)
            script.spans.push_back({place.field, place.span.begin + moved, place.span.end + moved, true});
    }
    return script;
}

ScriptDocument::Edit ScriptDocument::removal(const ScriptPlaces::StatementPlace& place) const
{
    const ScriptPlaces::Span& statement = place.span;
    // The `if` or loop whose whole body it is keeps a body, so it does not take the next statement.
    if (place.soleBody)
        return {statement.begin, statement.end, "{}", kReplaced, {}};
    gsc::SourceEdits::Edit removed = gsc::SourceEdits::removal(text_, statement.begin, statement.end);
    return {removed.begin, removed.end, {}, kReplaced, {}};
}

ScriptDocument::Edit ScriptDocument::insertion(const ComposedScript& composed, Statement statement,
                                               const ScriptPlaces::StatementPlace* anchor) const
{
    // The statement's line as the form writes it, without the blank it begins with.
    std::size_t first = composed.text.size();
    std::size_t last = 0;
    forEachField(statement, [&](const form::Row& row) {
        if (const ComposedScript::FieldSpan* span = composed.spanOf(row.field)) {
            first = std::min(first, span->begin);
            last = std::max(last, span->end);
        }
    });
    std::size_t begin = lineStart(composed.text, first);
    while (begin < first && text::isSpaceOrTab(composed.text[begin]))
        ++begin;
    // The composed script's last line may have no CR LF after it; find then gives npos, which min
    // turns into the end of the text.
    const std::size_t end = std::min(composed.text.find("\r\n", last), composed.text.size());
    const std::string_view line = std::string_view(composed.text).substr(begin, end - begin);

    // After the anchor, or first in main()'s block.
    const std::size_t after = anchor ? anchor->span.end : places_.body.begin + 1;
    // A tab serves when main()'s block is empty and there is no line to take the indentation from.
    std::string_view indent = "\t";
    if (anchor)
        indent = indentOf(text_, anchor->span.begin);
    else if (places_.bodyHasStatements)
        indent = indentOf(text_, places_.firstStatement);

    Edit edit{after, after, {}, static_cast<std::size_t>(statement), {}};
    // With nothing more on the anchor's line, the statement gets a line of its own below it;
    // otherwise, as in `{ a(); b(); }`, it follows on the same line after a blank.
    if (restIsEmpty(text_, after)) {
        const std::size_t end = lineEnd(text_, after);
        const std::size_t breakLength = lineBreakLength(text_, end);
        edit.begin = edit.end = end + breakLength;
        // No break after the anchor means that the text ends there, so the new line has to bring
        // the break before it instead of after it.
        if (breakLength == 0)
            edit.text = lineBreak_;
        edit.text.append(indent);
    } else {
        edit.text = " ";
    }
    // The spans count from the line's start here, as respace() is given the line alone; lineAt
    // then adds the length of the break and indentation put before it.
    std::vector<ComposedScript::FieldSpan> fields;
    forEachField(statement, [&](const form::Row& row) {
        if (const ComposedScript::FieldSpan* span = composed.spanOf(row.field))
            fields.push_back({row.field, span->begin - begin, span->end - begin});
    });
    const std::size_t lineAt = edit.text.size();
    edit.text.append(spacing_.respace(line, fields));
    if (restIsEmpty(text_, after) && edit.begin < text_.size())
        edit.text.append(lineBreak_);
    for (const ComposedScript::FieldSpan& field : fields)
        edit.fields.push_back({field.field, lineAt + field.begin, lineAt + field.end});
    return edit;
}

} // namespace mapscript
