#include "gsc/ScriptWarnings.h"

#include "gsc/SameName.h"
#include "gsc/TreeWalk.h"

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
    TreeWalk::statements(&statement, statements_, [this](const Statement& s) { see(s); });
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
                           std::string(key->text),
                           Code::EmptySettingKey,
                           key->text.size()});
    }
    for (const Expression* e : {s.target, s.expression})
        if (e)
            see(*e);
}

void ScriptWarnings::see(const Expression& expression)
{
    TreeWalk::expressions(&expression, expressions_, [this](const Expression& e) {
        if (e.isCallOf("loopfx") && !e.arguments.empty() && e.arguments[0]
            && e.arguments[0]->kind == ExpressionKind::String)
            played_.push_back({e.arguments[0]->value, e.arguments[0]->begin, e.arguments[0]->text});
    });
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
                           std::string(p.text),
                           Code::EffectNotLoaded,
                           p.text.size()});
    loaded_.clear();
    played_.clear();
    return std::exchange(warnings_, {});
}

} // namespace gsc
