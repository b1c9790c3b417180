// The whole-file warnings of a script that reads: what the game loads, but probably not as meant.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/ParseResult.h"
#include "gsc/Script.h"

#include <vector>

namespace gsc {

class ScriptWarnings {
public:
    // In the order of the text: each loopfx call (any script path, any letter case) whose first
    // argument names an effect that no level._effect["name"] = ... line of the file loads, and each
    // game[""] = ... setting, whose empty key sets nothing.
    static std::vector<Diagnostic> of(const Script& script);
    // Those and the reader's own (a ";" that looks missing, a cast CoD2 refuses), in the order of the text:
    // what --check and Check Work show of a script that reads.
    static std::vector<Diagnostic> of(const ParseResult& read);
};

} // namespace gsc
