#include "gsc/ScriptWarnings.h"

#include "gsc/SameName.h"

#include <algorithm>
#include <set>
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

} // namespace

ScriptWarnings::EffectNames ScriptWarnings::loadedEffects(const Script& script)
{
    EffectNames loaded;
    script.forEachStatement([&](const Statement& s) {
        if (s.kind != StatementKind::Assignment)
            return;
        if (const Expression* effect = stringKey(s.target, isLevelEffects))
            loaded.emplace(effect->value);
    });
    return loaded;
}

std::vector<Diagnostic> ScriptWarnings::of(const Script& script, const EffectNames& loadedElsewhere)
{
    const EffectNames loaded = loadedEffects(script);
    std::vector<Diagnostic> warnings;
    script.forEachStatement([&](const Statement& s) {
        if (s.kind != StatementKind::Assignment)
            return;
        const Expression* key = stringKey(s.target, isGame);
        if (key && key->value.empty())
            warnings.push_back({Severity::Warning,
                                key->begin,
                                "this setting has an empty key, so it sets nothing",
                                {},
                                std::string(key->text)});
    });
    script.forEachExpression([&](const Expression& e) {
        if (!e.isCallOf("loopfx") || e.arguments.empty() || !e.arguments[0]
            || e.arguments[0]->kind != ExpressionKind::String)
            return;
        const Expression& name = *e.arguments[0];
        if (!loaded.contains(name.value) && !loadedElsewhere.contains(name.value))
            warnings.push_back({Severity::Warning,
                                name.begin,
                                "the effect \"" + std::string(name.value) + "\" is played here, but no level._effect[\""
                                    + std::string(name.value) + "\"] line loads it",
                                {},
                                std::string(name.text)});
    });
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.position.offset < b.position.offset; });
    return warnings;
}

std::vector<Diagnostic> ScriptWarnings::withReaderWarnings(const ParseResult& read, std::vector<Diagnostic> checks)
{
    std::vector<Diagnostic> all = read.warnings;
    for (Diagnostic& d : checks)
        all.push_back(std::move(d));
    std::stable_sort(all.begin(), all.end(),
                     [](const Diagnostic& a, const Diagnostic& b) { return a.position.offset < b.position.offset; });
    return all;
}

} // namespace gsc
