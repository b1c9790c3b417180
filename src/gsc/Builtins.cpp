/*
 * Looks a name up by binary search in an index of row numbers, sorted by name at the first call,
 * and merges the matching rows of the asked games into one answer. That first call fills byName_,
 * so threads sharing one object need a lock.
 */
#include "gsc/Builtins.h"

#include "gsc/BuiltinTable.h"
#include "text/Ascii.h"

#include <algorithm>
#include <span>

namespace gsc {

namespace {

// As the game compares names: letter case ignored.
int compareNames(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i)
        if (text::lower(a[i]) != text::lower(b[i]))
            return text::lower(a[i]) < text::lower(b[i]) ? -1 : 1;
    // A name that begins another sorts before it.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

} // namespace

Builtins::Found Builtins::find(std::string_view name, Games games)
{
    const std::span<const BuiltinRow> rows = builtinRows();
    if (byName_.empty()) {
        // Row numbers are kept in 16 bits, which allows at most 65536 rows.
        byName_.resize(rows.size());
        for (std::size_t i = 0; i < byName_.size(); ++i)
            byName_[i] = static_cast<std::uint16_t>(i);
        std::stable_sort(byName_.begin(), byName_.end(), [rows](std::uint16_t a, std::uint16_t b) {
            return compareNames(rows[a].name, rows[b].name) < 0;
        });
    }
    auto row = std::lower_bound(byName_.begin(), byName_.end(), name, [rows](std::uint16_t r, std::string_view n) {
        return compareNames(rows[r].name, n) < 0;
    });
    Found found;
    for (; row != byName_.end() && compareNames(rows[*row].name, name) == 0; ++row) {
        const BuiltinRow& r = rows[*row];
        if (!games.has(r.game))
            continue;
        // Empty found.games marks the first match, so it is updated last. Rows taking 1 to 2 and 2
        // to 4 arguments give 1 to 4.
        found.least = found.games.empty() ? r.least : std::min(found.least, r.least);
        found.most = found.games.empty() ? r.most : std::max(found.most, r.most);
        found.games = found.games | r.game;
    }
    return found;
}

} // namespace gsc
