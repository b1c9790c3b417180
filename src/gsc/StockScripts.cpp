/*
 * Tells which games have a script of a given path and what functions it defines there, from the
 * built-in rows. The first lookup sorts the row numbers by path into byPath_; rowsOf() then finds
 * the run of rows with that path by binary search, and gamesOf() and find() go through that run.
 * find() keeps each outline it makes in outlines_, so even a lookup changes the object.
 */
#include "gsc/StockScripts.h"

#include "gsc/StockScriptTable.h"
#include "text/Ascii.h"

#include <algorithm>
#include <charconv>

namespace gsc {

namespace {

int comparePaths(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (text::inScriptPath(a[i]) != text::inScriptPath(b[i]))
            return text::inScriptPath(a[i]) < text::inScriptPath(b[i]) ? -1 : 1;
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// `main/0 exploder/1` as functions; a part without a count is left out.
void readFunctions(std::string_view list, std::vector<ScriptOutline::Function>& functions)
{
    while (!list.empty()) {
        const std::size_t space = std::min(list.find(' '), list.size());
        const std::string_view part = list.substr(0, space);
        // The last part has no space after it, so space + 1 would pass the end; the minimum leaves
        // the list empty and ends the loop.
        list.remove_prefix(std::min(space + 1, list.size()));
        const std::size_t slash = part.rfind('/');
        int parameters = 0;
        if (slash == std::string_view::npos
            || std::from_chars(part.data() + slash + 1, part.data() + part.size(), parameters).ec != std::errc())
            continue;
        functions.push_back({std::string(part.substr(0, slash)), parameters});
    }
}

} // namespace

std::pair<std::size_t, std::size_t> StockScripts::rowsOf(std::string_view path)
{
    const std::span<const StockScriptRow> rows = stockScriptRows();
    if (byPath_.empty()) {
        byPath_.resize(rows.size());
        // A row number must fit 16 bits: past 65,536 rows it would wrap and name the wrong row.
        for (std::size_t i = 0; i < byPath_.size(); ++i)
            byPath_[i] = static_cast<std::uint16_t>(i);
        std::stable_sort(byPath_.begin(), byPath_.end(), [rows](std::uint16_t a, std::uint16_t b) {
            return comparePaths(rows[a].path, rows[b].path) < 0;
        });
    }
    // The two bounds are places in byPath_, not row numbers, and are equal when no row has the
    // path.
    const auto first = std::lower_bound(
        byPath_.begin(), byPath_.end(), path,
        [rows](std::uint16_t row, std::string_view p) { return comparePaths(rows[row].path, p) < 0; });
    const auto last = std::upper_bound(first, byPath_.end(), path, [rows](std::string_view p, std::uint16_t row) {
        return comparePaths(p, rows[row].path) < 0;
    });
    return {static_cast<std::size_t>(first - byPath_.begin()), static_cast<std::size_t>(last - byPath_.begin())};
}

Games StockScripts::gamesOf(std::string_view path)
{
    const std::span<const StockScriptRow> rows = stockScriptRows();
    const auto [first, last] = rowsOf(path);
    Games games;
    for (std::size_t i = first; i < last; ++i)
        games = games | rows[byPath_[i]].game;
    return games;
}

const ScriptOutline* StockScripts::find(std::string_view path, Games games)
{
    const std::span<const StockScriptRow> rows = stockScriptRows();
    const auto [first, last] = rowsOf(path);
    bool any = false;
    for (std::size_t i = first; i < last && !any; ++i)
        any = games.has(rows[byPath_[i]].game);
    // Must come before the lookup in outlines_: an unknown path gives an empty run whose `first`
    // is where the next path's run starts, so its key could match that other script's outline.
    if (!any)
        return nullptr;
    const std::pair<std::size_t, unsigned> key{first, games.bits()};
    if (const auto known = outlines_.find(key); known != outlines_.end())
        return &known->second;
    // The rows of all the games asked for go into one list; when one has main/0 and another
    // main/2, ScriptOutline keeps main with 2.
    std::vector<ScriptOutline::Function> functions;
    for (std::size_t i = first; i < last; ++i)
        if (games.has(rows[byPath_[i]].game))
            readFunctions(rows[byPath_[i]].functions, functions);
    return &outlines_.emplace(key, ScriptOutline(std::move(functions))).first->second;
}

} // namespace gsc
