// The whole-file warnings of a script that reads: what the game loads, but probably not as meant.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/Script.h"
#include "gsc/ScriptSink.h"

#include <string_view>
#include <unordered_set>
#include <vector>

namespace gsc {

class ScriptWarnings : public ScriptSink {
public:
    // In the order of the text: each loopfx call (any script path, any letter case) whose first
    // argument names an effect that no level._effect["name"] = ... line of the file loads, and each
    // game[""] = ... setting, whose empty key sets nothing.
    static std::vector<Diagnostic> of(const Script& script);

    // The same piece by piece, from a reading that keeps no tree: each statement with all it holds,
    // then the warnings of all of them once the whole file is read.
    void statement(const Statement& statement) override;
    void function(const Function&) override {}
    std::vector<Diagnostic> take();

private:
    struct Played {
        std::string_view name;
        Position begin;
        std::string_view text;
    };

    void see(const Statement& statement);
    void see(const Expression& expression);

    std::unordered_set<std::string_view> loaded_;
    std::vector<Played> played_;
    std::vector<Diagnostic> warnings_;
    // Walked without recursion, so that a chain of any length fits the stack.
    std::vector<const Statement*> statements_;
    std::vector<const Expression*> expressions_;
};

} // namespace gsc
