#include "gsc/ScriptWarnings.h"

#include "gsc/SameName.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace gsc {

namespace {

// The string key of `array["key"]`, when `array` is what `isArray` accepts.
template <typename IsArray> const Expression* stringKey(const Expression* target, IsArray isArray)
{
    if (!target || target->kind != ExpressionKind::Index || !isArray(*target->object))
        return nullptr;
    return target->index->kind == ExpressionKind::String ? target->index : nullptr;
}

bool isLevelEffects(const Expression& e)
{
    return e.kind == ExpressionKind::Member && sameName(e.text, "_effect") && e.object->isIdentifier("level");
}

bool isGame(const Expression& e)
{
    return e.isIdentifier("game");
}

void byOffset(std::vector<Diagnostic>& diagnostics)
{
    std::stable_sort(diagnostics.begin(), diagnostics.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.position.offset < b.position.offset; });
}

} // namespace

ScriptWarnings::EffectNames ScriptWarnings::loadedEffects(const Script& script)
{
    ScriptWarnings warnings;
    for (const Function& f : script.functions)
        if (f.body)
            warnings.statement(*f.body);
    return std::move(warnings.loaded_);
}

std::vector<Diagnostic> ScriptWarnings::of(const Script& script, const EffectNames& loadedElsewhere)
{
    ScriptWarnings warnings;
    for (const Function& f : script.functions)
        if (f.body)
            warnings.statement(*f.body);
    return warnings.take(loadedElsewhere);
}

std::vector<Diagnostic> ScriptWarnings::withReaderWarnings(const ParseResult& read, std::vector<Diagnostic> checks)
{
    std::vector<Diagnostic> all = read.warnings;
    for (Diagnostic& d : checks)
        all.push_back(std::move(d));
    byOffset(all);
    return all;
}

void ScriptWarnings::statement(const Statement& statement)
{
    statements_.push_back(&statement);
    while (!statements_.empty()) {
        const Statement& s = *statements_.back();
        statements_.pop_back();
        see(s);
        for (const Statement* inner : {s.init, s.step, s.body, s.otherwise})
            if (inner)
                statements_.push_back(inner);
        for (const Statement* inner : s.statements)
            if (inner)
                statements_.push_back(inner);
    }
}

void ScriptWarnings::see(const Statement& s)
{
    if (s.kind == StatementKind::Assignment) {
        if (const Expression* effect = stringKey(s.target, isLevelEffects))
            if (!loaded_.contains(effect->value))
                loaded_.emplace(effect->value);
        const Expression* key = stringKey(s.target, isGame);
        if (key && key->value.empty())
            warnings_.add({Severity::Warning,
                           key->begin,
                           "this setting has an empty key, so it sets nothing",
                           {},
                           std::string(key->text)});
    }
    for (const Expression* e : {s.target, s.expression})
        if (e)
            see(*e);
}

void ScriptWarnings::see(const Expression& expression)
{
    expressions_.push_back(&expression);
    while (!expressions_.empty()) {
        const Expression& e = *expressions_.back();
        expressions_.pop_back();
        if (e.isCallOf("loopfx") && !e.arguments.empty() && e.arguments[0]
            && e.arguments[0]->kind == ExpressionKind::String)
            played_.push_back({e.arguments[0]->value, e.arguments[0]->begin, e.arguments[0]->text});
        for (const Expression* inner : {e.object, e.index, e.pointer, e.left, e.right})
            if (inner)
                expressions_.push_back(inner);
        // A left-out argument, as in f(, x), is null.
        for (const Expression* argument : e.arguments)
            if (argument)
                expressions_.push_back(argument);
    }
}

std::vector<Diagnostic> ScriptWarnings::take(const EffectNames& loadedElsewhere)
{
    return problems(loadedElsewhere).take();
}

ProblemList ScriptWarnings::problems(const EffectNames& loadedElsewhere)
{
    for (const Played& p : played_)
        if (!loaded_.contains(p.name) && !loadedElsewhere.contains(p.name))
            warnings_.add({Severity::Warning,
                           p.begin,
                           "the effect \"" + std::string(p.name) + "\" is played here, but no level._effect[\""
                               + std::string(p.name) + "\"] line loads it",
                           {},
                           std::string(p.text)});
    loaded_.clear();
    played_.clear();
    return std::exchange(warnings_, {});
}

} // namespace gsc
