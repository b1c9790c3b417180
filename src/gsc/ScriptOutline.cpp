#include "gsc/ScriptOutline.h"

#include "gsc/SameName.h"
#include "gsc/Script.h"
#include "gsc/ScriptWarnings.h"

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
    functions_.erase(std::unique(functions_.begin(), functions_.end(),
                                 [](const Function& a, const Function& b) { return a.name == b.name; }),
                     functions_.end());
}

ScriptOutline ScriptOutline::of(const Script& script, bool complete)
{
    std::vector<Function> functions;
    functions.reserve(script.functions.size());
    for (const gsc::Function& f : script.functions)
        functions.push_back({std::string(f.name), static_cast<int>(f.parameters.size())});
    ScriptOutline outline(std::move(functions));
    outline.complete = complete;
    outline.effects = ScriptWarnings::loadedEffects(script);
    return outline;
}

const ScriptOutline::Function* ScriptOutline::function(std::string_view name) const
{
    const std::string key = lowerName(name);
    const auto at = std::lower_bound(functions_.begin(), functions_.end(), key,
                                     [](const Function& f, const std::string& wanted) { return f.name < wanted; });
    return at != functions_.end() && at->name == key ? &*at : nullptr;
}

} // namespace gsc
