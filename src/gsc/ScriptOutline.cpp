/*
 * Sorts the functions by lowered name once, at construction, so that each look-up is a binary
 * search for the lowered name.
 */
#include "gsc/ScriptOutline.h"

#include "gsc/SameName.h"

#include <algorithm>

namespace gsc {

ScriptOutline::ScriptOutline(std::vector<Function> functions) : functions_(std::move(functions))
{
    for (Function& f : functions_)
        f.name = lowerName(f.name);
    // The most parameters first, so that the one kept of a name given twice is that one.
    std::sort(functions_.begin(), functions_.end(), [](const Function& a, const Function& b) {
        return a.name != b.name ? a.name < b.name : a.parameters > b.parameters;
    });
    // unique keeps the first of each run, which the sort made the longest list: `main` with 0 and
    // `Main` with 2 leave `main` with 2.
    functions_.erase(std::unique(functions_.begin(), functions_.end(),
                                 [](const Function& a, const Function& b) { return a.name == b.name; }),
                     functions_.end());
}

const ScriptOutline::Function* ScriptOutline::function(std::string_view name) const
{
    const std::string key = lowerName(name);
    const auto at = std::lower_bound(functions_.begin(), functions_.end(), key,
                                     [](const Function& f, const std::string& wanted) { return f.name < wanted; });
    // lower_bound may stop at the next greater name, so the name itself is compared too.
    return at != functions_.end() && at->name == key ? &*at : nullptr;
}

} // namespace gsc
