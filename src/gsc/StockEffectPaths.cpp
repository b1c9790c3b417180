#include "gsc/StockEffectPaths.h"

#include <algorithm>

namespace gsc {

namespace {

char folded(char c)
{
    if (c == '\\')
        return '/';
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool samePath(std::string_view a, std::string_view b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return folded(x) == folded(y); });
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
