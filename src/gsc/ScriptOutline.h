// What a check needs of a script that another names: the functions it defines and the effects it loads.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace gsc {

class ScriptOutline {
public:
    struct Function {
        // In lower case, as the game compares names.
        std::string name;
        int parameters = 0;
    };

    ScriptOutline() = default;
    // Names in any letter case; a name given more than once keeps its most parameters.
    explicit ScriptOutline(std::vector<Function> functions);

    // The function of that name, any letter case; null when the script has none.
    const Function* function(std::string_view name) const;
    // Every function, by name.
    const std::vector<Function>& functions() const { return functions_; }

    // False when the reader stopped early or found errors, so that a function it does not list may
    // still be in the file.
    bool complete = true;
    // The names its level._effect["name"] = ... lines load, as written.
    std::set<std::string, std::less<>> effects;

private:
    // Sorted by name, each name once.
    std::vector<Function> functions_;
};

} // namespace gsc
