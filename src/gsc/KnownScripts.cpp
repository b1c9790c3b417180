/*
 * Tries the mod's scripts before the stock ones; the outline is handed out by pointer, the file's
 * path by value.
 */
#include "gsc/KnownScripts.h"

namespace gsc {

KnownScripts::Found KnownScripts::find(const std::filesystem::path& root, std::string_view callPath, Games games)
{
    if (!root.empty())
        if (const ModFiles::Found* own = mod_.find(root, callPath))
            return {&own->outline, own->file};
    return {stock_.find(callPath, games), {}};
}

} // namespace gsc
