/*
 * Reads a main map script into the form's fields and notes where in the text each value and
 * statement stands, which is what ScriptDocument later edits by. After parsing, main()'s
 * statements are walked in the order written and offered to the take methods, which either
 * recognise one of the form's shapes and fill its fields, or refuse it. A filled field is closed
 * to later statements, so a second one of the same shape goes to the next free slot or is refused.
 * What main()'s own block holds beyond the form, and what stands outside main(), is listed in file
 * order. All offsets count from the start of the one source text.
 */
#include "mapscript/ScriptImport.h"

#include "gsc/Lexer.h"
#include "gsc/Parser.h"
#include "gsc/SameName.h"
#include "mapscript/ImportNote.h"
#include "mapscript/MapScriptFields.h"
#include "mapscript/StatementLabel.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace mapscript {

namespace {

using gsc::Expression;
using gsc::ExpressionKind;
using gsc::Statement;
using gsc::StatementKind;
using Field = std::string mymapgsc::*;

// The form's statements of each shape, in its order.
constexpr form::Statement kEffects[] = {form::Statement::Effect1, form::Statement::Effect2};
constexpr form::Statement kLoops[] = {form::Statement::Loop1, form::Statement::Loop2};
// takeSetting() goes through these by their key; those whose key is an editable box are passed
// over there and matched through kSoldiers instead.
constexpr form::Statement kSettings[] = {
    form::Statement::Allies,      form::Statement::Axis,
    form::Statement::Attackers,   form::Statement::Defenders,
    form::Statement::SoldierType, form::Statement::SoldierVariation,
    form::Statement::GermanType,  form::Statement::GermanVariation,
    form::Statement::Layout,
};
// The soldier settings, whose key a mapper picks too: type and variation, then the German ones.
constexpr form::Statement kSoldiers[] = {form::Statement::SoldierType, form::Statement::SoldierVariation,
                                         form::Statement::GermanType, form::Statement::GermanVariation};

// A game setting's value: the allied team, or any other value.
Field settingValue(form::Statement statement)
{
    // A statement has its value in a row of one kind or the other, so a missing Value row means
    // that the Team row holds it.
    const Field value = form::anyFieldOf(statement, form::Kind::Value);
    return value ? value : form::anyFieldOf(statement, form::Kind::Team);
}

constexpr std::string_view kSoldierType = "_soldiertype";
constexpr std::string_view kSoldierVariation = "_soldiervariation";
// The side whose soldier settings fill the German pick lists.
constexpr std::string_view kAxisSide = "german_";

// A call of `name` standing on its own: from no object, in no thread of its own.
bool isPlainCall(const Expression* e, std::string_view name)
{
    return e && e->isCallOf(name) && !e->object && !e->thread;
}

// A plain call of one of the game's own functions, which have no script path.
bool isBuiltInCall(const Expression* e, std::string_view name)
{
    return isPlainCall(e, name) && e->path.empty();
}

// Whether each of a call's first `count` arguments is written: a box holds a value, so a call with one
// left out there, as in `loopfx("fire", (0, 0, 0), , 1)`, is not the form's statement.
bool writesArguments(const Expression& call, std::size_t count)
{
    // The call must have at least `count` arguments; the callers check the number first.
    return std::none_of(call.arguments.begin(), call.arguments.begin() + static_cast<std::ptrdiff_t>(count),
                        [](const Expression* a) { return a->kind == ExpressionKind::Omitted; });
}

// A string's text as written between its quotes, escapes and all.
std::string_view betweenQuotes(const Expression& string)
{
    // Only for a String expression, whose text has both quotes: `"axis"` is 6 characters long, and
    // 4 are taken from position 1.
    return string.text.substr(1, string.text.size() - 2);
}

// Whether two texts are the same tokens: blanks and comments aside, names in any letter case.
bool sameTokens(std::string_view a, std::string_view b)
{
    gsc::Lexer left(a);
    gsc::Lexer right(b);
    while (true) {
        const gsc::Token l = left.next();
        const gsc::Token r = right.next();
        // An unreadable token on both sides is no match either, so texts that cannot be read in
        // full are not called the same.
        if (l.kind != r.kind || l.kind == gsc::TokenKind::Invalid)
            return false;
        if (l.kind == gsc::TokenKind::End)
            return true;
        const bool isName = l.kind == gsc::TokenKind::Identifier || l.kind == gsc::TokenKind::Path;
        if (isName ? !gsc::sameName(l.text, r.text) : l.text != r.text)
            return false;
    }
}

std::string ordinal(std::size_t n)
{
    // The last two digits are looked at before the last one: 111 leaves 11 and gives "111th",
    // while 21 gives "21st".
    const std::size_t tens = n % 100;
    const std::size_t units = n % 10;
    const char* suffix = (tens >= 11 && tens <= 13) ? "th"
                         : units == 1               ? "st"
                         : units == 2               ? "nd"
                         : units == 3               ? "rd"
                                                    : "th";
    return std::to_string(n) + suffix;
}

// "the 4th argument of loopfx on line 9", "the 4th and 5th arguments ...", "the 4th to 6th arguments ...".
std::string extraArguments(const Expression& call, std::size_t kept)
{
    // The call must have more than `kept` arguments, since the first extra one is read for its
    // line, which can be below the line of the call's name.
    const std::size_t count = call.arguments.size();
    const std::string first = ordinal(kept + 1);
    const std::string which = count == kept + 1   ? first + " argument"
                              : count == kept + 2 ? first + " and " + ordinal(count) + " arguments"
                                                  : first + " to " + ordinal(count) + " arguments";
    return "the " + which + " of " + std::string(call.text) + " on line "
           + std::to_string(call.arguments[kept]->begin.line);
}

} // namespace

ScriptImport::ScriptImport(std::string_view source, const mymapgsc& fixed)
    : source_(source), fixed_(fixed), record_(fixed)
{
    // The copy of `fixed` brings the form's fixed texts; the editable fields are emptied so that a
    // box the file does not fill stays empty instead of showing the value from `fixed`.
    for (Field field : kEditableFields)
        record_.*field = std::string();
}

std::variant<ScriptImport::Imported, diagnostic::Diagnostic> ScriptImport::read(std::string_view text,
                                                                                std::string_view fileName,
                                                                                const mymapgsc& fixed,
                                                                                const std::atomic<bool>* stop)
{
    gsc::ParseResult parsed = gsc::Parser::parse(text, stop);
    if (!parsed.errors.empty())
        return std::move(parsed.errors.front());
    const gsc::Function* main = parsed.script.function("main");
    if (!main)
        return diagnostic::Diagnostic{diagnostic::Severity::Error, {}, "it holds no main() function", {}, {},
                                      diagnostic::Code::NoMain};

    // main()'s head is placed here directly, because it belongs to the function and not to a
    // statement the walk could take. It gets a field place but no statement place, which compose()
    // allows for with Head.
    ScriptImport import(text, fixed);
    import.record_.sMain = std::string(main->head);
    import.places_.fields.push_back({&mymapgsc::sMain, { main->begin.offset, main->begin.offset + main->head.size() }});
    import.places_.body = {main->body->begin.offset, main->body->end};
    import.places_.bodyHasStatements = !main->body->statements.empty();
    // An empty block has no first statement to read; ScriptDocument looks at firstStatement under
    // the same flag.
    if (import.places_.bodyHasStatements)
        import.places_.firstStatement = main->body->statements.front()->begin.offset;
    import.takeAll(*main->body);
    // main() is told from the others by its address rather than its name, so another function of
    // that name would be listed with the rest.
    std::size_t otherFunctions = 0;
    for (const gsc::Function& function : parsed.script.functions)
        if (&function != main) {
            import.leaveOut(function.begin.offset, StatementLabel::of(function));
            ++otherFunctions;
        }
    for (const gsc::Include& include : parsed.script.includes)
        import.leaveOut(include.begin.offset, "#include");
    for (const gsc::UsingAnimtree& animtree : parsed.script.animtrees)
        import.leaveOut(animtree.begin.offset, "#using_animtree");

    // The entries were gathered kind by kind, statements first and then functions and directives;
    // sorting by offset puts them in the order of the file.
    std::stable_sort(import.leftOut_.begin(), import.leftOut_.end(),
                     [](const LeftOut& a, const LeftOut& b) { return a.offset < b.offset; });
    Imported imported{std::move(import.record_), {}, {}, std::move(import.places_)};
    for (LeftOut& left : import.leftOut_)
        imported.leftOut.push_back(std::move(left.label));
    // Counts the editable fields that have a place in the file. A fixed text that was merely
    // recognised, such as the load line, has none and does not add to the number.
    std::size_t fields = 0;
    for (Field field : kEditableFields)
        fields += std::any_of(imported.places.fields.begin(), imported.places.fields.end(),
                              [field](const ScriptPlaces::FieldPlace& p) { return p.field == field; })
                      ? 1
                      : 0;
    imported.note = ImportNote::of(fileName, fields, import.otherStatements_, otherFunctions,
                                   parsed.script.includes.size() + parsed.script.animtrees.size());
    return imported;
}

void ScriptImport::takeAll(const Statement& body)
{
    // Blocks nest as deep as the file likes: a list of what is left to read, not a call per level.
    struct Pending {
        const Statement* statement;
        bool topLevel;
        bool soleBody;
    };
    std::vector<Pending> pending;
    // Pushed last to first, so that they are popped in the order written. That order decides which
    // of two effects or loops fills the first slot.
    const auto push = [&pending](const gsc::NodeList<Statement>& statements) {
        for (auto s = statements.rbegin(); s != statements.rend(); ++s)
            pending.push_back({*s, false, false});
    };
    // Only the statements directly in main()'s block are marked top level; compose() adds new
    // statements after these alone, so that none lands inside an `if` or loop.
    for (auto s = body.statements.rbegin(); s != body.statements.rend(); ++s)
        pending.push_back({*s, true, false});
    while (!pending.empty()) {
        // The entry is copied out, not referred to, because pop_back() ends its life and the
        // pushes below may move the list.
        const auto [statement, topLevel, soleBody] = pending.back();
        pending.pop_back();
        if (take(*statement, topLevel, soleBody))
            continue;
        // The form's statements count wherever they stand in main(): in an `if` or `else`, a block, a
        // loop or a switch's cases. One left out there would be added a second time once its field is
        // filled. Those of a developer block are not the map's: the game runs them for developers only.
        switch (statement->kind) {
        case StatementKind::Block:
            push(statement->statements);
            break;
        case StatementKind::If:
        case StatementKind::While:
        case StatementKind::DoWhile:
        case StatementKind::For:
        // `otherwise` is pushed first so that `body`, written before it, is popped first. An `if`
        // without `else` has no `otherwise`, hence the null check.
        case StatementKind::Switch: {
            // In the order written; a body without braces is one statement, which goes as `{}`.
            for (const Statement* branch : {statement->otherwise, statement->body})
                if (branch)
                    pending.push_back({branch, false, branch->kind != StatementKind::Block});
            break;
        }
        default:
            break;
        }
    }
}

bool ScriptImport::take(const Statement& statement, bool topLevel, bool soleBody)
{
    // A lone `;` counts as taken, so it is not reported as something left out.
    if (statement.kind == StatementKind::Empty)
        return true;
    // A take that refuses has filled nothing, so the next can try the same statement, and the
    // first to accept ends the search.
    if (takeEffect(statement) || takeLoop(statement) || takeFog(statement) || takeAmbient(statement)
        || takeSetting(statement) || takeLoadLine(statement)) {
        // Each take names its statement last.
        places_.statements.back().topLevel = topLevel;
        places_.statements.back().soleBody = soleBody;
        return true;
    }
    // An unknown statement deeper down is not listed by itself: the top-level statement around it
    // already is.
    if (topLevel) {
        leaveOut(statement.begin.offset, StatementLabel::of(statement, source_));
        ++otherStatements_;
    }
    return false;
}

bool ScriptImport::takeEffect(const Statement& s)
{
    // Matches `level._effect["fire"] = loadfx("...")`. The kind of the target is checked before
    // its object is read, and `+=` and the like are refused by the operator.
    if (s.kind != StatementKind::Assignment || s.op != gsc::Symbol::Assign || s.target->kind != ExpressionKind::Index
        || !s.target->object->isLevelEffects() || !isBuiltInCall(s.expression, "loadfx")
        || s.expression->arguments.size() != 1)
        return false;
    // The first slot with a free index takes it; once both are filled, a further effect is refused
    // and stays in the file as it is.
    for (form::Statement effect : kEffects) {
        const Field index = form::fieldOf(effect, form::Kind::Index);
        if (filled(index))
            continue;
        fill(index, *s.target->index);
        fill(form::fieldOf(effect, form::Kind::Path), *s.expression->arguments[0]);
        placeStatement(effect, s);
        return true;
    }
    return false;
}

bool ScriptImport::takeLoop(const Statement& s)
{
    // Unlike the fog and ambient calls, this one may have a script path before its name, as loopfx
    // is a script's function.
    if (s.kind != StatementKind::Call || !isPlainCall(s.expression, "loopfx"))
        return false;
    const auto& arguments = s.expression->arguments;
    constexpr std::size_t kKept = 3;
    // The position must be written out as a vector, because its three parts go into boxes of their
    // own; a variable there could not be split.
    if (arguments.size() < kKept || arguments[1]->kind != ExpressionKind::Vector
        || !writesArguments(*s.expression, kKept))
        return false;
    for (form::Statement loop : kLoops) {
        const Field name = form::fieldOf(loop, form::Kind::Name);
        if (filled(name))
            continue;
        fill(name, *arguments[0]);
        // `loopfx("fire", (0, 0, 64), 0.3)` fills the name with `"fire"`, the numbers with 0, 0
        // and 64, and the wait with 0.3.
        for (std::size_t i = 0; i < 3; ++i)
            fill(form::fieldOf(loop, form::Kind::Number, i), *arguments[1]->arguments[i]);
        fill(form::fieldOf(loop, form::Kind::Wait), *arguments[2]);
        // The extra arguments are reported but get no place, so they stay in the file when the
        // kept values are edited.
        if (arguments.size() > kKept)
            leaveOut(arguments[kKept]->begin.offset, extraArguments(*s.expression, kKept));
        placeStatement(loop, s);
        return true;
    }
    return false;
}

bool ScriptImport::takeFog(const Statement& s)
{
    // The six values are filled together, so the first Number field being filled shows that the
    // fog is already taken, and a second call is refused.
    constexpr std::size_t kValues = 6;
    if (s.kind != StatementKind::Call || !isBuiltInCall(s.expression, "setCullFog")
        || s.expression->arguments.size() != kValues || !writesArguments(*s.expression, kValues)
        || filled(form::fieldOf(form::Statement::Fog, form::Kind::Number)))
        return false;
    for (std::size_t i = 0; i < kValues; ++i)
        fill(form::fieldOf(form::Statement::Fog, form::Kind::Number, i), *s.expression->arguments[i]);
    placeStatement(form::Statement::Fog, s);
    return true;
}

bool ScriptImport::takeAmbient(const Statement& s)
{
    // The box holds the sound's name without quotes, so an argument that is not a string literal,
    // such as a variable, is refused.
    const Field sound = form::fieldOf(form::Statement::Ambient, form::Kind::Sound);
    if (s.kind != StatementKind::Call || !isBuiltInCall(s.expression, "ambientPlay")
        || s.expression->arguments.size() != 1 || s.expression->arguments[0]->kind != ExpressionKind::String
        || filled(sound))
        return false;
    fillBetweenQuotes(sound, *s.expression->arguments[0], 0);
    placeStatement(form::Statement::Ambient, s);
    return true;
}

bool ScriptImport::takeSetting(const Statement& s)
{
    // Key and value must both be string literals, as in `game["allies"] = "american"`; a computed
    // one has no text between quotes to put in a box.
    if (s.kind != StatementKind::Assignment || s.op != gsc::Symbol::Assign || s.target->kind != ExpressionKind::Index
        || !s.target->object->isIdentifier("game") || s.target->index->kind != ExpressionKind::String
        || s.expression->kind != ExpressionKind::String)
        return false;
    const std::string_view key = betweenQuotes(*s.target->index);
    const std::string_view value = betweenQuotes(*s.expression);
    // The form writes its game prefix before every key.
    if (key.substr(0, fixed_.game.size()) != fixed_.game)
        return false;
    const std::string_view name = key.substr(fixed_.game.size());

    // The settings whose key is a fixed text of the form: their value is picked, or fixed too.
    for (form::Statement setting : kSettings) {
        const form::Row& keyRow = *form::rowOf(form::anyFieldOf(setting, form::Kind::Key));
        if (form::editable(keyRow) || name != fixed_.*keyRow.field)
            continue;
        const form::Row& valueRow = *form::rowOf(settingValue(setting));
        // A value that is fixed on the form must be the same in the file, since no box could show
        // another. The search ends here rather than going on, as the key has already found its
        // setting.
        if (filled(valueRow.field) || (!form::editable(valueRow) && value != fixed_.*valueRow.field))
            return false;
        // A fixed value is marked as filled to bar a second such statement, but gets no place,
        // because there is nothing in it to edit.
        if (form::editable(valueRow))
            fillBetweenQuotes(valueRow.field, *s.expression, 0);
        else
            filled_.push_back(valueRow.field);
        placeStatement(setting, s);
        return true;
    }

    std::optional<form::Statement> soldier;
    // The key holds nothing beyond the prefix, so it does not say which setting it is; the first
    // soldier setting whose key is still free takes it.
    if (name.empty()) {
        for (form::Statement each : kSoldiers)
            if (!soldier && !filled(form::fieldOf(each, form::Kind::Key)))
                soldier = each;
    } else {
        const bool type = name.ends_with(kSoldierType);
        if (!type && !name.ends_with(kSoldierVariation))
            return false;
        // Relies on the order of kSoldiers: "german_soldiertype" gives 0 + 2, the German type, and
        // "american_soldiervariation" gives 1 + 0, the plain variation. In the first, the prefix
        // and the ending share one underscore.
        soldier = kSoldiers[(type ? 0 : 1) + (name.starts_with(kAxisSide) ? 2 : 0)];
    }
    if (!soldier || filled(form::fieldOf(*soldier, form::Kind::Key)))
        return false;
    // The game prefix is skipped in both the field and its place, so an edit of the key leaves the
    // prefix in the file.
    fillBetweenQuotes(form::fieldOf(*soldier, form::Kind::Key), *s.target->index, fixed_.game.size());
    fillBetweenQuotes(form::fieldOf(*soldier, form::Kind::Value), *s.expression, 0);
    placeStatement(*soldier, s);
    return true;
}

bool ScriptImport::takeLoadLine(const Statement& s)
{
    // Compared token by token, so a load line with other spacing, a comment or other letter case
    // in its names is still recognised and not reported as left out.
    if (s.kind != StatementKind::Call || filled(&mymapgsc::mMP)
        || !sameTokens(source_.substr(s.begin.offset, s.end - s.begin.offset), fixed_.mMP))
        return false;
    filled_.push_back(&mymapgsc::mMP);
    placeStatement(form::Statement::Load, s);
    return true;
}

std::string_view ScriptImport::written(const Expression& expression) const
{
    // A view into the source text; what goes into the record is copied from it, so the result of
    // read() does not depend on that text.
    return source_.substr(expression.begin.offset, expression.end - expression.begin.offset);
}

bool ScriptImport::filled(Field field) const
{
    // An empty field in the record would not do as the test: `ambientPlay("")` fills the sound
    // with an empty text and still closes it to a second call.
    return std::find(filled_.begin(), filled_.end(), field) != filled_.end();
}

void ScriptImport::fill(Field field, const Expression& value)
{
    const form::Row& row = *form::rowOf(field);
    // The record gets the value with the form's punctuation around it, but the place covers the
    // value alone. If a row's `before` is "(", a 0 is kept as "(0" and its place is just the 0;
    // asWritten() takes the punctuation off again on the way back.
    record_.*field = std::string(row.before).append(written(value)).append(row.after);
    filled_.push_back(field);
    places_.fields.push_back({field, {value.begin.offset, value.end}});
}

void ScriptImport::fillBetweenQuotes(Field field, const Expression& string, std::size_t skipped)
{
    const std::string_view text = betweenQuotes(string).substr(skipped);
    record_.*field = std::string(text);
    filled_.push_back(field);
    // One more than the string's offset steps over the opening quote. For `"abcdef"` at 10 with 2
    // skipped, the field is `cdef` and its place is 13 to 17, ending before the closing quote.
    const std::size_t begin = string.begin.offset + 1 + skipped;
    places_.fields.push_back({field, {begin, begin + text.size()}});
}

void ScriptImport::placeStatement(form::Statement statement, const Statement& s)
{
    // take() completes the last entry of this list with where the statement stands, so a take must
    // add exactly one and nothing may be added in between.
    places_.statements.push_back({statement, {s.begin.offset, s.end}, true});
}

void ScriptImport::leaveOut(std::size_t offset, std::string label)
{
    // The offset serves the sorting in read(); the label alone reaches the result.
    leftOut_.push_back({offset, std::move(label)});
}

} // namespace mapscript
