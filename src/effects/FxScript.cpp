/*
 * Turns a level's effects into script text and script text back into rows. Reading parses the
 * text, walks its statements in one pass and sorts them by shape into loads, placements and kept
 * calls, noting beside each load and placement the byte spans of its values so that FxDocument can
 * later change them in place. The same statement builders serve a whole new script and the single
 * lines FxDocument adds. The remaining functions name the script's path and call, look for that
 * call in a main script, and word a refusal.
 */
#include "effects/FxScript.h"

#include "gsc/Parser.h"
#include "gsc/SameName.h"
#include "gsc/SourceEdits.h"
#include "text/Ascii.h"

#include <algorithm>
#include <utility>

namespace effects {

namespace {

using gsc::Expression;
using gsc::ExpressionKind;
using gsc::Statement;
using gsc::StatementKind;

constexpr std::string_view kLineBreak = "\r\n";

// Needs a string token with both its quotes. What stands between is taken as written, with no
// escape undone, so it can go back between quotes unchanged.
std::string_view betweenQuotes(const Expression& string)
{
    return string.text.substr(1, string.text.size() - 2);
}

FxDocument::Span spanOf(const Expression& e)
{
    return {e.begin.offset, e.end};
}

// The same stretch as file offsets: for `"fire"` at bytes 10 up to 16 it is 11 up to 15, so
// replacing it leaves the quotes.
FxDocument::Span betweenQuotesSpan(const Expression& string)
{
    return {string.begin.offset + 1, string.end - 1};
}

// `level._effect["alias"] = loadfx("path");`
bool isLoad(const Statement& s)
{
    // The kinds are tested before the parts they promise are read. A loadfx call with a script
    // path, a thread or a second argument is no load, and stays in the file as plain text.
    return s.kind == StatementKind::Assignment && s.op == gsc::Symbol::Assign && s.target->kind == ExpressionKind::Index
           && s.target->object->isLevelEffects() && s.target->index->kind == ExpressionKind::String && s.expression
           && s.expression->isCallOf("loadfx") && !s.expression->object && !s.expression->thread
           && s.expression->path.empty() && s.expression->arguments.size() == 1
           && s.expression->arguments[0]->kind == ExpressionKind::String;
}

// Shuts out calls made on an object, in a thread or through a function pointer, which a row has no
// field to hold.
bool isPlainCall(const Statement& s)
{
    return s.kind == StatementKind::Call && s.expression && s.expression->kind == ExpressionKind::Call
           && !s.expression->object && !s.expression->thread && !s.expression->pointer;
}

// A placement the table can hold: an alias, then up to three values, none left out.
bool isPlacement(const Statement& s)
{
    if (!isPlainCall(s) || !(s.expression->isCallOf("loopfx") || s.expression->isCallOf("oneshotfx")))
        return false;
    const auto& arguments = s.expression->arguments;
    return !arguments.empty() && arguments.size() <= 4 && arguments[0]->kind == ExpressionKind::String
           && std::none_of(arguments.begin(), arguments.end(),
                           [](const Expression* a) { return a->kind == ExpressionKind::Omitted; });
}

bool isKept(const Statement& s)
{
    return isPlainCall(s) && (s.expression->isCallOf("soundfx") || s.expression->isCallOf("exploderfx"));
}

} // namespace

std::string FxScript::loadStatement(const EffectLoad& load)
{
    return "level._effect[\"" + load.alias + "\"] = loadfx(\"" + load.path + "\");";
}

std::string FxScript::placementStatement(const EffectPlacement& placement)
{
    return std::string(placement.plays == Plays::Once ? "maps\\mp\\_fx::oneshotfx" : "maps\\mp\\_fx::loopfx") + "("
           + placementArguments(placement) + ");";
}

std::string FxScript::placementArguments(const EffectPlacement& placement)
{
    // Only empties at the end go, since those between keep the later values in position. An origin
    // of (0,0,0), no delay and a second point of (0,0,9) give `"smoke", (0,0,0), undefined,
    // (0,0,9)`; without the second point, `"smoke", (0,0,0)`.
    std::vector<const std::string*> values = {&placement.origin, &placement.delay, &placement.secondPoint};
    while (!values.empty() && values.back()->empty())
        values.pop_back();
    std::string arguments = "\"" + placement.alias + "\"";
    for (const std::string* value : values) {
        arguments += ", ";
        arguments += value->empty() ? std::string("undefined") : *value;
    }
    return arguments;
}

std::string FxScript::compose(const LevelEffects& effects)
{
    std::string text;
    const auto line = [&text](std::string_view content) {
        text += content;
        text += kLineBreak;
    };
    line("main()");
    line("{");
    line("\tloadEffects();");
    line("\tplaceEffects();");
    line("}");
    line("");
    line("loadEffects()");
    line("{");
    for (const EffectLoad& load : effects.loads)
        line("\t" + loadStatement(load));
    line("}");
    line("");
    line("placeEffects()");
    line("{");
    for (const EffectPlacement& placement : effects.placements)
        line("\t" + placementStatement(placement));
    // A new script has no text for the kept calls to stay in, as an opened one does, so they are
    // written out here.
    for (const std::string& kept : effects.kept)
        line("\t" + kept);
    line("}");
    return text;
}

std::string FxScript::pathFor(std::string_view map)
{
    return "maps/mp/" + std::string(map) + "_fx.gsc";
}

std::string FxScript::callFor(std::string_view map)
{
    return "maps\\mp\\" + std::string(map) + "_fx::main();";
}

std::string FxScript::mapOf(std::string_view fileName)
{
    const std::size_t slash = fileName.find_last_of("/\\");
    if (slash != std::string_view::npos)
        fileName.remove_prefix(slash + 1);
    // A dot at the very start is no extension: `.gsc` stays `.gsc`, while `maps/mp/a.b.gsc` gives
    // `a.b`.
    const std::size_t dot = fileName.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? fileName : fileName.substr(0, dot));
}

bool FxScript::calledBy(std::string_view mainScript, std::string_view map)
{
    return !map.empty() && calledBy(gsc::Parser::parse(mainScript), map);
}

bool FxScript::calledBy(const gsc::ParseResult& read, std::string_view map)
{
    if (map.empty() || !read.errors.empty())
        return false;
    // The wanted path and each call's path go through the same key, or a difference in spelling
    // would hide a match.
    const std::string wanted = text::scriptPathKey("maps\\mp\\" + std::string(map) + "_fx");
    bool called = false;
    read.script.forEachExpression([&](const Expression& e) {
        called = called
                 || (e.kind == ExpressionKind::Call && e.isCallOf("main") && text::scriptPathKey(e.path) == wanted);
    });
    return called;
}

std::string FxScript::refusalText(const diagnostic::Diagnostic& refused)
{
    // Only these two codes are given with their place; a missing main() has no place to show, so
    // its message stands alone.
    return refused.code == diagnostic::Code::Syntax || refused.code == diagnostic::Code::TooManyErrors
               ? diagnostic::atLineAndColumn(refused)
               : refused.message;
}

std::variant<FxDocument, diagnostic::Diagnostic> FxScript::read(std::string_view text)
{
    gsc::ParseResult parsed = gsc::Parser::parse(text);
    if (!parsed.errors.empty())
        return std::move(parsed.errors.front());
    const gsc::Function* main = parsed.script.function("main");
    if (!main)
        return diagnostic::Diagnostic{diagnostic::Severity::Error, {}, "it holds no main() function", {}, {},
                                      diagnostic::Code::NoMain};

    LevelEffects effects;
    FxDocument::Places places;
    // The body's block begins at its `{`, so one byte on is the first place inside it.
    places.mainBody = main->body->begin.offset + 1;
    // The bodies of an if, else or loop written without braces: visited after the statement that holds them.
    std::vector<std::size_t> soleBodies;
    std::vector<const Statement*> loopParts;
    parsed.script.forEachStatement([&](const Statement& s) {
        const FxDocument::Span statement{s.begin.offset, s.end};
        if (s.kind == StatementKind::If || s.kind == StatementKind::While || s.kind == StatementKind::DoWhile
            || s.kind == StatementKind::For)
            for (const Statement* body : {s.body, s.otherwise})
                if (body && body->kind != StatementKind::Block)
                    soleBodies.push_back(body->begin.offset);
        // A loop's first and last parts stand between its parentheses, where no row can go or come.
        if (s.kind == StatementKind::For)
            for (const Statement* part : {s.init, s.step})
                if (part)
                    loopParts.push_back(part);
        // Compared by address, as this is the very statement the loop holds. Returning before the
        // sorting below makes such a part neither a row nor a kept call.
        if (std::find(loopParts.begin(), loopParts.end(), &s) != loopParts.end())
            return;
        const bool soleBody = std::find(soleBodies.begin(), soleBodies.end(), s.begin.offset) != soleBodies.end();
        if (isLoad(s)) {
            const Expression& alias = *s.target->index;
            const Expression& path = *s.expression->arguments[0];
            // The row's statement is the index its place is about to get, so the row must be
            // pushed before the place; the first load gets 0.
            effects.loads.push_back(
                {std::string(betweenQuotes(alias)), std::string(betweenQuotes(path)), places.loads.size()});
            places.loads.push_back({statement, soleBody, betweenQuotesSpan(alias), betweenQuotesSpan(path)});
        } else if (isPlacement(s)) {
            const Expression& call = *s.expression;
            const auto& arguments = call.arguments;
            EffectPlacement placement;
            placement.alias = betweenQuotes(*arguments[0]);
            placement.plays = call.isCallOf("oneshotfx") ? Plays::Once : Plays::Looping;
            placement.statement = places.placements.size();
            FxDocument::PlacementPlace place;
            place.statement = statement;
            place.soleBody = soleBody;
            // The name ends where its `(` begins, blanks aside.
            std::size_t open = text.find('(', call.begin.offset);
            // In `_fx::loopfx (` the bracket is at 12 and the blank at 11, so the name ends at 11.
            while (open > call.begin.offset && text::isSpaceOrTab(text[open - 1]))
                --open;
            place.call = {s.begin.offset, open};
            place.path = call.path;
            place.alias = betweenQuotesSpan(*arguments[0]);
            std::string* values[] = {&placement.origin, &placement.delay, &placement.secondPoint};
            std::optional<FxDocument::Span>* spans[] = {&place.origin, &place.delay, &place.secondPoint};
            // Argument 0 is the alias, so argument i fills value i - 1. Values beyond the last
            // argument stay empty with no span, which tells FxDocument that giving one later means
            // writing the statement anew.
            for (std::size_t i = 1; i < arguments.size(); ++i) {
                *values[i - 1] = text.substr(arguments[i]->begin.offset,
                                             arguments[i]->end - arguments[i]->begin.offset);
                *spans[i - 1] = spanOf(*arguments[i]);
            }
            effects.placements.push_back(std::move(placement));
            places.placements.push_back(std::move(place));
        } else if (isKept(s)) {
            // No place is noted for a kept call, as FxDocument::compose makes no edit for one.
            effects.kept.emplace_back(text.substr(s.begin.offset, s.end - s.begin.offset));
        }
    });
    return FxDocument(std::string(text), std::move(effects), std::move(places));
}

} // namespace effects
