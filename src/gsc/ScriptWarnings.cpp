/*
 * Collects the effect names a script loads and uses, and warns where the two do not match. Each
 * statement goes through see(), which sorts the names into loaded_, loads_, played_ and placed_
 * and adds at once the warnings a single line can settle. A load may stand below the call that
 * plays it, so problems() compares the names only after the last statement, then empties the
 * object. Until then played_, loads_ and loadedFiles_ hold views, so the text they point into must
 * stay alive.
 */
#include "gsc/ScriptWarnings.h"

#include "gsc/SameName.h"
#include "gsc/TreeWalk.h"

#include <algorithm>
#include <functional>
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

// An effect call: loopfx, oneshotfx, exploderfx, playfx and the others whose name ends in "fx", not
// loadfx, which loads the effect rather than using it.
bool isEffectCall(const Expression& e)
{
    // The length test also keeps size() - 2 below from wrapping for a name of one letter or none.
    if (e.kind != ExpressionKind::Call || e.text.size() < 2 || sameName(e.text, "loadfx"))
        return false;
    return sameName(e.text.substr(e.text.size() - 2), "fx");
}

// A placement: the effect named, played at an origin.
bool isPlacement(const Expression& e)
{
    return e.isCallOf("loopfx") || e.isCallOf("oneshotfx");
}

bool isGame(const Expression& e)
{
    return e.isIdentifier("game");
}

void byOffset(std::vector<Diagnostic>& diagnostics)
{
    // Stable, so that of two at one offset the reader's warning stays ahead of the check's, the
    // order withReaderWarnings() appends them in.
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
        if (const Expression* effect = stringKey(s.target, std::mem_fn(&Expression::isLevelEffects))) {
            // loaded_ takes a name once, and the lookup by view spares making a string for a
            // repeat; loads_ takes every load, so that each line of an unplaced effect gets its
            // own warning.
            if (!loaded_.contains(effect->value))
                loaded_.emplace(effect->value);
            loads_.push_back({effect->value, effect->begin, effect->text});
            const Expression* load = s.expression;
            if (load && load->isCallOf("loadfx") && load->arguments.size() == 1 && load->arguments[0]
                && load->arguments[0]->kind == ExpressionKind::String)
                loadedFiles_.push_back(
                    {load->arguments[0]->value, load->arguments[0]->begin, load->arguments[0]->text});
        }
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
    // The effect a load assigns is not a use of it; what its index holds may be.
    const bool loads = s.kind == StatementKind::Assignment
                       && stringKey(s.target, std::mem_fn(&Expression::isLevelEffects));
    // Walking the whole target of a load would put its own name in placed_, and no load could be
    // reported as unplaced. With level._effect["a"] = level._effect["b"], `a` counts as loaded and
    // not as placed, while `b` is walked as the value and counts as placed.
    if (s.target)
        see(loads ? *s.target->index : *s.target);
    if (s.expression)
        see(*s.expression);
}

void ScriptWarnings::see(const Expression& expression)
{
    TreeWalk::expressions(&expression, expressions_, [this](const Expression& e) {
        if (isPlacement(e) && !e.arguments.empty() && e.arguments[0]
            && e.arguments[0]->kind == ExpressionKind::String) {
            played_.push_back({e.arguments[0]->value, e.arguments[0]->begin, e.arguments[0]->text});
            // loopfx("dust") has one argument and is warned of here; its name is in played_ all
            // the same, so the call can get a second warning when no line loads the effect.
            if (e.arguments.size() < 2 || !e.arguments[1] || e.arguments[1]->kind == ExpressionKind::Omitted)
                warnings_.add({Severity::Warning,
                               e.arguments[0]->begin,
                               "the effect \"" + std::string(e.arguments[0]->value)
                                   + "\" is placed here at no origin: give it one, as (x, y, z)",
                               {},
                               std::string(e.arguments[0]->text),
                               Code::EffectNoOrigin,
                               e.arguments[0]->text.size()});
        }
        // Wider than a placement: a string at any place among the arguments counts as a use. One
        // in playfx does too, though it does not enter played_ and so is not checked for a load.
        if (isEffectCall(e))
            for (const Expression* argument : e.arguments)
                if (argument && argument->kind == ExpressionKind::String && !placed_.contains(argument->value))
                    placed_.emplace(argument->value);
        // In playfx(level._effect["dust"], origin) the argument is no string, but the walk comes
        // to it as an expression of its own, and `dust` is marked as placed here.
        if (const Expression* effect = stringKey(&e, std::mem_fn(&Expression::isLevelEffects));
            effect && !placed_.contains(effect->value))
            placed_.emplace(effect->value);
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
    for (const Played& load : loads_)
        if (!placed_.contains(load.name))
            warnings_.add({Severity::Warning,
                           load.begin,
                           "the effect \"" + std::string(load.name)
                               + "\" is loaded here, but nothing places it: "
                                 "add a loopfx or oneshotfx of it, or remove this line",
                           {},
                           std::string(load.text),
                           Code::EffectNotPlaced,
                           load.text.size()});
    // The names and files found are gone after this, so loaded() and loadedFiles() must be read
    // before.
    loaded_.clear();
    played_.clear();
    loads_.clear();
    loadedFiles_.clear();
    placed_.clear();
    // A plain move would empty the list but leave its counts as they were; the exchange puts a new
    // ProblemList in place, so the next file starts from zero.
    return std::exchange(warnings_, {});
}

} // namespace gsc
