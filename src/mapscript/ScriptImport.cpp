#include "mapscript/ScriptImport.h"

#include "gsc/Lexer.h"
#include "gsc/Parser.h"
#include "gsc/SameName.h"
#include "mapscript/ImportNote.h"
#include "mapscript/MapScriptFields.h"
#include "mapscript/StatementLabel.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

namespace mapscript {

namespace {

using gsc::Expression;
using gsc::ExpressionKind;
using gsc::Statement;
using gsc::StatementKind;
using Field = std::string mymapgsc::*;

struct EffectSlot {
    Field index;
    Field path;
};

// The form's two effect lines, in its order.
// clang-format off
constexpr EffectSlot kEffectSlots[] = {
    // index            path
    {&mymapgsc::alias,  &mymapgsc::pathfx},
    {&mymapgsc::alias2, &mymapgsc::pathfx1},
};
// clang-format on

struct LoopSlot {
    Field name;
    Field x;
    Field y;
    Field z;
    Field wait;
};

// The form's two looping effect lines, in its order.
// clang-format off
constexpr LoopSlot kLoopSlots[] = {
    // name             x              y              z              wait
    {&mymapgsc::alias1, &mymapgsc::x,  &mymapgsc::y,  &mymapgsc::z,  &mymapgsc::waitT},
    {&mymapgsc::alias3, &mymapgsc::x1, &mymapgsc::y2, &mymapgsc::z3, &mymapgsc::waitV},
};
// clang-format on

// setCullFog's six values, in its order.
constexpr Field kFogFields[] = {&mymapgsc::a, &mymapgsc::b, &mymapgsc::c, &mymapgsc::d, &mymapgsc::e, &mymapgsc::f};

struct Setting {
    Field key;
    Field value;
};

// The game settings whose key is a fixed text of the form and whose value a mapper picks.
// clang-format off
constexpr Setting kPickedSettings[] = {
    // key                    value
    {&mymapgsc::attackers,    &mymapgsc::allies},
    {&mymapgsc::layoutimage,  &mymapgsc::layout1},
};
// clang-format on

// The game settings whose key and value are both fixed texts of the form.
// clang-format off
constexpr Setting kFixedSettings[] = {
    // key                    value
    {&mymapgsc::defenders,    &mymapgsc::axis},
    {&mymapgsc::attackers1,   &mymapgsc::allies1},
    {&mymapgsc::defender1,    &mymapgsc::axis1},
};
// clang-format on

// The soldier settings, both key and value picked, in the form's order.
// clang-format off
constexpr Setting kSoldierSettings[] = {
    // key                    value
    {&mymapgsc::soldierT,     &mymapgsc::division},
    {&mymapgsc::soldierV,     &mymapgsc::weather},
    {&mymapgsc::germanT,      &mymapgsc::germanD},
    {&mymapgsc::germanV,      &mymapgsc::germanW},
};
// clang-format on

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

bool isLevelEffects(const Expression& e)
{
    return e.kind == ExpressionKind::Member && gsc::sameName(e.text, "_effect") && e.object->isIdentifier("level");
}

// A string's text as written between its quotes, escapes and all.
std::string_view betweenQuotes(const Expression& string)
{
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
    const std::size_t count = call.arguments.size();
    const std::string first = ordinal(kept + 1);
    const std::string which = count == kept + 1   ? first + " argument"
                              : count == kept + 2 ? first + " and " + ordinal(count) + " arguments"
                                                  : first + " to " + ordinal(count) + " arguments";
    return "the " + which + " of " + std::string(call.text) + " on line "
           + std::to_string(call.arguments[kept]->begin.line);
}

template <typename Slot, std::size_t N, typename Filled>
const Slot* firstFree(const Slot (&slots)[N], Field Slot::*first, Filled filled)
{
    for (const Slot& slot : slots)
        if (!filled(slot.*first))
            return &slot;
    return nullptr;
}

} // namespace

ScriptImport::ScriptImport(std::string_view source, const mymapgsc& fixed)
    : source_(source), fixed_(fixed), record_(fixed)
{
    for (Field field : kEditableFields)
        record_.*field = std::string();
}

std::variant<ScriptImport::Imported, ScriptImport::Refusal>
ScriptImport::read(std::string_view text, std::string_view fileName, const mymapgsc& fixed)
{
    const gsc::ParseResult parsed = gsc::Parser::parse(text);
    if (!parsed.errors.empty()) {
        const gsc::Diagnostic& first = parsed.errors.front();
        return Refusal{"line " + std::to_string(first.position.line) + ", column "
                       + std::to_string(first.position.column) + ": " + first.message};
    }
    const gsc::Function* main = parsed.script.function("main");
    if (!main)
        return Refusal{"it holds no main() function"};

    ScriptImport import(text, fixed);
    import.record_.sMain = std::string(main->head);
    for (const Statement* statement : main->body->statements)
        import.take(*statement);
    for (const gsc::Function& function : parsed.script.functions)
        if (&function != main)
            import.leaveOut(function.begin.offset, StatementLabel::of(function));
    for (const gsc::Include& include : parsed.script.includes)
        import.leaveOut(include.begin.offset, "#include");
    for (const gsc::UsingAnimtree& animtree : parsed.script.animtrees)
        import.leaveOut(animtree.begin.offset, "#using_animtree");

    std::stable_sort(import.leftOut_.begin(), import.leftOut_.end(),
                     [](const LeftOut& a, const LeftOut& b) { return a.offset < b.offset; });
    Imported imported{std::move(import.record_), {}, {}};
    for (LeftOut& left : import.leftOut_)
        imported.leftOut.push_back(std::move(left.label));
    imported.note = ImportNote::of(fileName, imported.leftOut, import.kept_);
    return imported;
}

void ScriptImport::take(const Statement& statement)
{
    if (statement.kind == StatementKind::Empty)
        return;
    std::string label = StatementLabel::of(statement, source_);
    if (takeEffect(statement) || takeLoop(statement) || takeFog(statement) || takeAmbient(statement)
        || takeSetting(statement) || takeLoadLine(statement))
        kept_.push_back(std::move(label));
    else
        leaveOut(statement.begin.offset, std::move(label));
}

bool ScriptImport::takeEffect(const Statement& s)
{
    if (s.kind != StatementKind::Assignment || s.text != "=" || s.target->kind != ExpressionKind::Index
        || !isLevelEffects(*s.target->object) || !isBuiltInCall(s.expression, "loadfx")
        || s.expression->arguments.size() != 1)
        return false;
    const EffectSlot* slot = firstFree(kEffectSlots, &EffectSlot::index, [this](Field f) { return filled(f); });
    if (!slot)
        return false;
    fill(slot->index, std::string("[").append(written(*s.target->index)).append("]"));
    fill(slot->path, std::string("(").append(written(*s.expression->arguments[0])).append(");"));
    return true;
}

bool ScriptImport::takeLoop(const Statement& s)
{
    if (s.kind != StatementKind::Call || !isPlainCall(s.expression, "loopfx"))
        return false;
    const std::vector<const Expression*>& arguments = s.expression->arguments;
    constexpr std::size_t kKept = 3;
    if (arguments.size() < kKept || arguments[1]->kind != ExpressionKind::Vector)
        return false;
    const LoopSlot* slot = firstFree(kLoopSlots, &LoopSlot::name, [this](Field f) { return filled(f); });
    if (!slot)
        return false;
    const std::vector<const Expression*>& origin = arguments[1]->arguments;
    fill(slot->name, std::string(written(*arguments[0])) + ",");
    fill(slot->x, std::string(written(*origin[0])) + ",");
    fill(slot->y, std::string(written(*origin[1])) + ",");
    fill(slot->z, std::string(written(*origin[2])));
    fill(slot->wait, std::string(",").append(written(*arguments[2])));
    if (arguments.size() > kKept)
        leaveOut(arguments[kKept]->begin.offset, extraArguments(*s.expression, kKept));
    return true;
}

bool ScriptImport::takeFog(const Statement& s)
{
    constexpr std::size_t kValues = std::size(kFogFields);
    if (s.kind != StatementKind::Call || !isBuiltInCall(s.expression, "setCullFog")
        || s.expression->arguments.size() != kValues || filled(kFogFields[0]))
        return false;
    for (std::size_t i = 0; i < kValues; ++i)
        fill(kFogFields[i], std::string(written(*s.expression->arguments[i])) + (i + 1 < kValues ? "," : ""));
    return true;
}

bool ScriptImport::takeAmbient(const Statement& s)
{
    if (s.kind != StatementKind::Call || !isBuiltInCall(s.expression, "ambientPlay")
        || s.expression->arguments.size() != 1 || s.expression->arguments[0]->kind != ExpressionKind::String
        || filled(&mymapgsc::Ambient))
        return false;
    fill(&mymapgsc::Ambient, std::string(betweenQuotes(*s.expression->arguments[0])));
    return true;
}

bool ScriptImport::takeSetting(const Statement& s)
{
    if (s.kind != StatementKind::Assignment || s.text != "=" || s.target->kind != ExpressionKind::Index
        || !s.target->object->isIdentifier("game") || s.target->index->kind != ExpressionKind::String
        || s.expression->kind != ExpressionKind::String)
        return false;
    const std::string_view key = betweenQuotes(*s.target->index);
    const std::string_view value = betweenQuotes(*s.expression);
    // The form writes its game prefix before every key.
    if (key.substr(0, fixed_.game.size()) != fixed_.game)
        return false;
    const std::string_view name = key.substr(fixed_.game.size());

    for (const Setting& setting : kPickedSettings) {
        if (name != fixed_.*setting.key)
            continue;
        if (filled(setting.value))
            return false;
        fill(setting.value, std::string(value));
        return true;
    }
    for (const Setting& setting : kFixedSettings) {
        if (name != fixed_.*setting.key)
            continue;
        if (value != fixed_.*setting.value || filled(setting.value))
            return false;
        filled_.push_back(setting.value);
        return true;
    }

    const Setting* soldier = nullptr;
    if (name.empty()) {
        soldier = firstFree(kSoldierSettings, &Setting::key, [this](Field f) { return filled(f); });
    } else {
        const bool type = name.ends_with(kSoldierType);
        if (!type && !name.ends_with(kSoldierVariation))
            return false;
        soldier = &kSoldierSettings[(type ? 0 : 1) + (name.starts_with(kAxisSide) ? 2 : 0)];
    }
    if (!soldier || filled(soldier->key))
        return false;
    fill(soldier->key, std::string(name));
    fill(soldier->value, std::string(value));
    return true;
}

bool ScriptImport::takeLoadLine(const Statement& s)
{
    if (s.kind != StatementKind::Call || filled(&mymapgsc::mMP)
        || !sameTokens(source_.substr(s.begin.offset, s.end - s.begin.offset), fixed_.mMP))
        return false;
    filled_.push_back(&mymapgsc::mMP);
    return true;
}

std::string_view ScriptImport::written(const Expression& expression) const
{
    return source_.substr(expression.begin.offset, expression.end - expression.begin.offset);
}

bool ScriptImport::filled(Field field) const
{
    return std::find(filled_.begin(), filled_.end(), field) != filled_.end();
}

void ScriptImport::fill(Field field, std::string text)
{
    record_.*field = std::move(text);
    filled_.push_back(field);
}

void ScriptImport::leaveOut(std::size_t offset, std::string label)
{
    leftOut_.push_back({offset, std::move(label)});
}

} // namespace mapscript
