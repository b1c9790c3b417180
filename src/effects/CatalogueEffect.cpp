/*
 * Turns a file name of the catalogue into a load of the level. take is the whole path: pathOf
 * settles where the effect lives, rowOf looks for a load of that path, and only when there is none
 * does newLoad make one, with an alias from aliasOf. Paths are compared loosely, aliases exactly.
 */
#include "effects/CatalogueEffect.h"

#include "gsc/StockEffectPaths.h"
#include "text/Ascii.h"

#include <algorithm>

namespace effects {

namespace {

// The sizes are compared first, since std::equal is given no end for b and would read past a
// shorter one.
bool samePath(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return text::inEffectPath(x) == text::inEffectPath(y);
           });
}

bool isNameCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

} // namespace

std::string CatalogueEffect::aliasOf(std::string_view fileName)
{
    // A name that is only ".efx" is not cut, so its alias is "_efx" and not empty.
    if (fileName.size() > 4 && samePath(fileName.substr(fileName.size() - 4), ".efx"))
        fileName.remove_suffix(4);
    std::string alias(fileName);
    // Works byte by byte: "dust-wind.v2" becomes "dust_wind_v2", and a letter of two UTF-8 bytes
    // becomes two underscores.
    std::replace_if(
        alias.begin(), alias.end(), [](char c) { return !isNameCharacter(c); }, '_');
    return alias;
}

std::string CatalogueEffect::pathOf(std::string_view fileName, std::string_view folder)
{
    // A stock path wins, and the folder is then ignored.
    if (std::optional<std::string_view> stock = gsc::StockEffectPaths::pathOf(fileName))
        return std::string(*stock);
    // "fx/misc/" and "fx/misc" give the same path; a folder of slashes alone counts as none.
    while (!folder.empty() && (folder.back() == '/' || folder.back() == '\\'))
        folder.remove_suffix(1);
    return folder.empty() ? std::string(fileName) : std::string(folder) + "/" + std::string(fileName);
}

std::optional<std::size_t> CatalogueEffect::rowOf(const LevelEffects& effects, std::string_view path)
{
    const auto loaded = std::find_if(effects.loads.begin(), effects.loads.end(),
                                     [path](const EffectLoad& load) { return samePath(load.path, path); });
    if (loaded == effects.loads.end())
        return std::nullopt;
    return static_cast<std::size_t>(loaded - effects.loads.begin());
}

EffectLoad CatalogueEffect::newLoad(const LevelEffects& effects, std::string_view fileName, std::string_view folder)
{
    const std::string base = aliasOf(fileName);
    std::string alias = base;
    const auto taken = [&effects](const std::string& name) {
        return std::any_of(effects.loads.begin(), effects.loads.end(),
                           [&name](const EffectLoad& load) { return load.alias == name; });
    };
    // With "smoke" and "smoke_2" taken, the result is "smoke_3".
    for (int n = 2; taken(alias); ++n)
        alias = base + "_" + std::to_string(n);
    return {alias, pathOf(fileName, folder)};
}

std::size_t CatalogueEffect::take(LevelEffects& effects, std::string_view fileName, std::string_view folder)
{
    // Matched by path, so an effect already loaded under another alias is reused.
    if (std::optional<std::size_t> row = rowOf(effects, pathOf(fileName, folder)))
        return *row;
    effects.loads.push_back(newLoad(effects, fileName, folder));
    return effects.loads.size() - 1;
}

} // namespace effects
