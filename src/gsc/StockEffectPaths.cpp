/*
 * Scans the rows of stock effect files, from a file name to its path or to tell whether a path is
 * listed.
 */
#include "gsc/StockEffectPaths.h"

#include "text/Ascii.h"

#include <algorithm>

namespace gsc {

namespace {

bool samePath(std::string_view a, std::string_view b)
{
    // The sizes must be compared first, as this std::equal reads as many bytes of `b` as `a` has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return text::inEffectPath(x) == text::inEffectPath(y);
           });
}

} // namespace

std::optional<std::string_view> StockEffectPaths::pathOf(std::string_view effect)
{
    for (const StockEffectPath& row : rows())
        if (row.effect == effect)
            return row.path;
    return std::nullopt;
}

bool StockEffectPaths::isStock(std::string_view path)
{
    return std::any_of(rows().begin(), rows().end(),
                       [path](const StockEffectPath& row) { return samePath(row.path, path); });
}

} // namespace gsc
