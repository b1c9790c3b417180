/*
 * Answers an editor's questions about one document: completion, hover, definition and outline.
 * Completion, hover and definition first turn the cursor's place into a byte offset in its line
 * and let the cursor helpers say what stands there. Hover and definition then pass the name to
 * `resolve`, which looks in the document, its includes, the mod's index and the stock scripts;
 * completion gathers its candidates from the same sources and from the built-in, stock path and
 * effect tables. Places count UTF-16 units from zero, whereas text is sliced by bytes, so each
 * answer converts back before it gives a range.
 */
#include "lsp/ScriptQueries.h"

#include "gsc/BuiltinTable.h"
#include "gsc/SameName.h"
#include "gsc/StockEffectPaths.h"
#include "gsc/StockScriptTable.h"
#include "lsp/CursorContext.h"
#include "lsp/FileUri.h"
#include "text/Ascii.h"

#include <algorithm>
#include <map>
#include <set>

namespace lsp {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::json;

// The protocol's kinds of completion items and symbols.
constexpr int kFunctionItem = 3;
constexpr int kFileItem = 17;
constexpr int kValueItem = 12;
// The same number as `kValueItem`, but from the protocol's separate list of symbol kinds, so the
// two can't stand in for each other.
constexpr int kFunctionSymbol = 12;
// More would only be filtered by the editor; the list then says it is incomplete.
constexpr std::size_t kMostItems = 1000;

// Compares as script paths are compared, one character against one. An empty prefix matches
// everything, so a completion asked for before anything is typed offers the full choice.
bool startsWithFolded(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (text::inScriptPath(text[i]) != text::inScriptPath(prefix[i]))
            return false;
    return true;
}

std::string utf8(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// 1 gives "1 parameter", 0 and 2 give "0 parameters" and "2 parameters".
std::string counted(int n, const char* thing)
{
    return std::to_string(n) + " " + thing + (n == 1 ? "" : "s");
}

// "CoD", "CoD and UO", "CoD, UO and CoD2".
std::string gamesOf(const std::vector<gsc::Game>& games)
{
    std::string text;
    for (std::size_t i = 0; i < games.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == games.size() ? " and " : ", ") + std::string(gsc::nameOf(games[i]));
    return text;
}

// How the games' own scripts call a built-in: "built-in of CoD2, called with 1 to 2 arguments in its
// scripts", a line for each way the games differ.
std::string builtinText(const std::vector<const gsc::BuiltinRow*>& rows)
{
    struct Use {
        gsc::CallForm form;
        int least;
        int most;
        bool operator<(const Use& o) const { return std::tie(form, least, most) < std::tie(o.form, o.least, o.most); }
    };
    // Games whose scripts use the name alike share one entry. If CoD and UO both call it with 1 to
    // 2 arguments and CoD2 with 1 to 3, there are two entries, and so two paragraphs with a blank
    // line between them.
    std::map<Use, std::vector<gsc::Game>> uses;
    for (const gsc::BuiltinRow* row : rows)
        uses[{row->form, row->least, row->most}].push_back(row->game);
    std::string text;
    for (const auto& [use, games] : uses) {
        const char* kind = use.form == gsc::CallForm::Method ? "built-in method (called on an entity)"
                           : use.form == gsc::CallForm::Both ? "built-in function or method"
                                                             : "built-in";
        const std::string arguments = use.least == use.most ? counted(use.least, "argument")
                                                            : std::to_string(use.least) + " to "
                                                                  + std::to_string(use.most) + " arguments";
        text += std::string(text.empty() ? "" : "\n\n") + kind + " of " + gamesOf(games) + ", called with " + arguments
                + " in " + (games.size() == 1 ? "its" : "their") + " scripts";
    }
    return text;
}

// The same for one name, any letter case.
std::string builtinText(std::string_view name)
{
    // A name that is no built-in leaves `rows` empty and gives an empty text, which `hover` takes
    // as having nothing to say.
    std::vector<const gsc::BuiltinRow*> rows;
    for (const gsc::BuiltinRow& row : gsc::builtinRows())
        if (gsc::sameName(row.name, name))
            rows.push_back(&row);
    return builtinText(rows);
}

// The end is exclusive, as the protocol has it: a range whose start and end are equal marks a
// position and covers no text.
Json rangeOf(Place start, Place end)
{
    return {{"start", {{"line", start.line}, {"character", start.character}}},
            {"end", {{"line", end.line}, {"character", end.character}}}};
}

// The level._effect["name"] names a text loads.
void loadedAliases(std::string_view text, std::set<std::string>& aliases)
{
    // A plain search for this exact spelling: an alias held in a variable, or written with a space
    // after the bracket, is not found.
    constexpr std::string_view kEffect = "_effect[\"";
    for (std::size_t at = text.find(kEffect); at != std::string_view::npos; at = text.find(kEffect, at + 1)) {
        const std::size_t begin = at + kEffect.size();
        const std::size_t end = text.find('"', begin);
        // A closing quote on a later line belongs to some other string, so a name still being
        // typed is left out. The search then goes on just past this match.
        if (end == std::string_view::npos || text.substr(begin, end - begin).find('\n') != std::string_view::npos)
            continue;
        if (end > begin)
            aliases.emplace(text.substr(begin, end - begin));
    }
}

} // namespace

ScriptQueries::ScriptQueries(const Document& document, const ModIndex* index, gsc::KnownScripts& known)
    : document_(document),
      index_(index),
      known_(known),
      lines_(document.text),
      own_(ScriptSymbols::of(document.text)),
      root_(index ? index->root() : fs::path())
{}

// At most one kind of answer comes back: a symbol from the document (`own`), a symbol from a
// script of the mod (`script`), or a stock function's parameter count. A count of 0 is a real
// answer, so callers test for `>= 0`. `script` can be set with no symbol, when the script exists
// but lacks the function.
ScriptQueries::Resolved ScriptQueries::resolve(std::string_view path, std::string_view name)
{
    Resolved resolved;
    if (path.empty()) {
        if ((resolved.symbol = own_.function(name))) {
            resolved.own = true;
            return resolved;
        }
        // Includes are tried in the order of `own_.includes` and the first that has the function
        // wins. Each is resolved by its path, so the includes of an included script are not
        // followed.
        for (const std::string& include : own_.includes)
            if (Resolved included = resolve(include, name); included.symbol || included.stockParameters >= 0)
                return included;
        return resolved;
    }
    // A script of the mod hides the stock one of the same path altogether: when it lacks the
    // function the answer stays empty, and the stock script is not asked.
    if (index_)
        if (const ModIndex::Script* script = index_->find(path)) {
            resolved.script = script;
            resolved.symbol = script->symbols.function(name);
            return resolved;
        }
    if (const gsc::KnownScripts::Found found = known_.find({}, path); found.outline)
        if (const gsc::ScriptOutline::Function* f = found.outline->function(name))
            resolved.stockParameters = f->parameters;
    return resolved;
}

// Builds the candidates for what stands before the cursor, each with an edit that replaces the
// part already typed. The order in which sources are added matters, since the first to offer a
// label keeps it.
Json ScriptQueries::completion(Place at)
{
    const std::string_view line = lines_.line(at.line);
    const std::size_t cursor = lines_.offsetOf(at) - lines_.offsetOf({at.line, 0});
    const CursorContext context = CursorContext::at(line, cursor);
    // The edit runs from here to the cursor, so a label takes the place of the typed letters and
    // brings its own letter case, where a plain insertion would repeat them.
    const Place from{at.line, utf16Length(line.substr(0, context.typedBegin))};
    Json items = Json::array();
    std::set<std::string> seen;
    bool incomplete = false;
    const auto add = [&](const std::string& label, int kind, const std::string& detail, const std::string& doc = {}) {
        // Labels differing only in what `scriptPathKey` folds count as one. This comes before the
        // limit, so a duplicate arriving at a full list does not mark it incomplete.
        if (!seen.insert(text::scriptPathKey(label)).second)
            return;
        if (items.size() >= kMostItems) {
            incomplete = true;
            return;
        }
        Json item{{"label", label},
                  {"kind", kind},
                  {"detail", detail},
                  {"textEdit", {{"range", rangeOf(from, at)}, {"newText", label}}}};
        if (!doc.empty())
            item["documentation"] = doc;
        items.push_back(std::move(item));
    };
    const auto addScriptFunctions = [&](std::string_view path) {
        // The empty name is deliberate: only `script` is wanted, to tell whether the mod has this
        // path.
        const Resolved script = resolve(path, "");
        if (script.script) {
            for (const FunctionSymbol& f : script.script->symbols.functions)
                if (startsWithFolded(f.name, context.typed))
                    add(f.name, kFunctionItem, f.signature(),
                        script.script->path + " (" + utf8(script.script->file) + "), line " + std::to_string(f.line));
            return;
        }
        if (const gsc::KnownScripts::Found found = known_.find({}, path, document_.games); found.outline)
            for (const gsc::ScriptOutline::Function& f : found.outline->functions())
                if (startsWithFolded(f.name, context.typed))
                    add(f.name, kFunctionItem, counted(f.parameters, "parameter"), "stock script " + std::string(path));
    };
    switch (context.kind) {
    case CursorContext::Kind::Nothing:
        break;
    case CursorContext::Kind::FunctionOf:
        // With no path, the document's own functions are all listed, whatever is typed; the editor
        // narrows them down.
        if (context.path.empty())
            for (const FunctionSymbol& f : own_.functions)
                add(f.name, kFunctionItem, f.signature());
        else
            addScriptFunctions(context.path);
        break;
    case CursorContext::Kind::ScriptPath:
        // The mod's scripts go in before the stock ones, so a path found in both is shown as the
        // mod's file.
        if (index_)
            for (const ModIndex::Script& script : index_->scripts())
                if (startsWithFolded(script.path, context.typed))
                    add(script.path, kFileItem, "the mod's " + utf8(script.file));
        for (const gsc::StockScriptRow& row : gsc::stockScriptRows())
            if (document_.games.has(row.game) && startsWithFolded(row.path, context.typed))
                add(row.path, kFileItem, "stock script of " + std::string(gsc::nameOf(row.game)));
        break;
    case CursorContext::Kind::EffectPath:
        for (const gsc::StockEffectPath& effect : gsc::StockEffectPaths::rows())
            if (startsWithFolded(effect.path, context.typed))
                add(std::string(effect.path), kFileItem, std::string(effect.category),
                    "loaded by " + counted(effect.loads, "stock loadfx call"));
        break;
    case CursorContext::Kind::EffectAlias: {
        // Aliases come from the document's current text and, when it has a file, from the scripts
        // it names. The set merges those that repeat.
        std::set<std::string> aliases;
        loadedAliases(document_.text, aliases);
        if (document_.file)
            for (const std::string& path : document_.names)
                if (const gsc::KnownScripts::Found found = known_.find(root_, path); found.outline)
                    aliases.insert(found.outline->effects.begin(), found.outline->effects.end());
        for (const std::string& alias : aliases)
            if (startsWithFolded(alias, context.typed))
                add(alias, kValueItem, "an effect the level loads");
        break;
    }
    case CursorContext::Kind::Name: {
        // The document's functions come first, then its includes', then the built-ins. This is the
        // order in which `hover` looks a name up, so the entry kept for a name agrees with what
        // hovering over it shows.
        for (const FunctionSymbol& f : own_.functions)
            if (startsWithFolded(f.name, context.typed))
                add(f.name, kFunctionItem, f.signature(), "this file, line " + std::to_string(f.line));
        for (const std::string& include : own_.includes)
            addScriptFunctions(include);
        // Each name's rows gathered in one pass, the games' spellings under the first one's.
        std::map<std::string, std::vector<const gsc::BuiltinRow*>> byName;
        for (const gsc::BuiltinRow& row : gsc::builtinRows())
            if (document_.games.has(row.game) && startsWithFolded(row.name, context.typed))
                byName[text::scriptPathKey(row.name)].push_back(&row);
        // The label is the spelling of the first row gathered, and the detail covers the rows of
        // all the document's games.
        for (const auto& [name, rows] : byName)
            add(rows.front()->name, kFunctionItem, builtinText(rows));
        break;
    } break;
    }
    // `isIncomplete` makes the editor ask again as more is typed, when a longer prefix may bring
    // the list under the limit.
    return {{"isIncomplete", incomplete}, {"items", std::move(items)}};
}

// Tries the resolved symbol, then a stock function, then the built-ins, and answers null when none
// fits, which the protocol takes as no hover.
Json ScriptQueries::hover(Place at)
{
    const std::string_view line = lines_.line(at.line);
    const std::size_t cursor = lines_.offsetOf(at) - lines_.offsetOf({at.line, 0});
    const NameAtCursor name = NameAtCursor::at(line, cursor);
    if (name.name.empty())
        return nullptr;
    const Resolved resolved = resolve(name.path, name.name);
    std::string text;
    if (resolved.symbol) {
        text = "```gsc\n" + resolved.symbol->signature() + "\n```\n";
        if (resolved.own)
            text += "defined in this file, line " + std::to_string(resolved.symbol->line);
        else
            text += "defined in " + resolved.script->path + " (" + utf8(resolved.script->file) + "), line "
                    + std::to_string(resolved.symbol->line);
    } else if (resolved.stockParameters >= 0) {
        // For a stock function only the parameter count is known, so the bare name stands where a
        // signature would. A name without a path was found through an include, and `resolve` does
        // not say which one.
        text = "```gsc\n" + std::string(name.name) + "\n```\n" + counted(resolved.stockParameters, "parameter")
               + ", in the stock script " + std::string(name.path.empty() ? "it includes" : name.path);
    } else if (!name.reference) {
        // Reached when no script has the name. Only a name that is not a reference is looked up
        // among the built-ins.
        text = builtinText(name.name);
        if (text.empty())
            return nullptr;
        text = "```gsc\n" + std::string(name.name) + "\n```\n" + text;
    } else {
        return nullptr;
    }
    // In the line `é foo`, `foo` begins at byte 3 but at character 2, since `é` takes two bytes
    // and one UTF-16 unit; the range is then 2 to 5.
    const Place begin{at.line, utf16Length(line.substr(0, name.begin))};
    return {{"contents", {{"kind", "markdown"}, {"value", text}}},
            {"range", rangeOf(begin, {at.line, begin.character + utf16Length(name.name)})}};
}

// Null for a stock function and a built-in: neither has a symbol, hence no file and line to go to.
// When the symbol is not the document's own, `script` is set, because `resolve` took the symbol
// from it.
Json ScriptQueries::locationOf(const Resolved& resolved)
{
    if (!resolved.symbol)
        return nullptr;
    const FunctionSymbol& f = *resolved.symbol;
    if (resolved.own) {
        const Place start = lines_.placeOf(f.line, f.column);
        return {{"uri", document_.uri}, {"range", rangeOf(start, {start.line, start.character + utf16Length(f.name)})}};
    }
    // Another file's columns would need its lines: its name's line is where the editor goes.
    return {{"uri", FileUri::of(resolved.script->file)}, {"range", rangeOf({f.line - 1, 0}, {f.line - 1, 0})}};
}

Json ScriptQueries::definition(Place at)
{
    const std::string_view line = lines_.line(at.line);
    const std::size_t cursor = lines_.offsetOf(at) - lines_.offsetOf({at.line, 0});
    const NameAtCursor name = NameAtCursor::at(line, cursor);
    if (name.name.empty())
        return nullptr;
    return locationOf(resolve(name.path, name.name));
}

// Lists the document's functions for the outline, in the order of `own_.functions`. An empty
// document gives an empty array, not null.
Json ScriptQueries::symbols()
{
    Json all = Json::array();
    for (const FunctionSymbol& f : own_.functions) {
        const Place start = lines_.placeOf(f.line, f.column);
        const Place nameEnd{start.line, start.character + utf16Length(f.name)};
        // The function's length in bytes is added to the offset of its name, and the sum turned
        // back into a place. When `end` is not past `begin`, the range shrinks to the name,
        // because the protocol wants `range` to contain `selectionRange`.
        const Place end = f.end > f.begin ? lines_.placeAt(lines_.offsetOf(start) + (f.end - f.begin)) : nameEnd;
        all.push_back({{"name", f.name},
                       {"detail", f.signature()},
                       {"kind", kFunctionSymbol},
                       {"range", rangeOf(start, end)},
                       {"selectionRange", rangeOf(start, nameEnd)}});
    }
    return all;
}

} // namespace lsp
