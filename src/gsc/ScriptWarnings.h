// The whole-file warnings of a script that reads: what the game loads, but probably not as meant.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/ParseResult.h"
#include "gsc/Script.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace gsc {

class ScriptWarnings {
public:
    using EffectNames = std::set<std::string, std::less<>>;

    // In the order of the text: each loopfx call (any script path, any letter case) whose first
    // argument names an effect that no level._effect["name"] = ... line of the file loads, nor one of
    // `loadedElsewhere` (those of the scripts it calls), and each game[""] = ... setting, whose empty
    // key sets nothing.
    static std::vector<Diagnostic> of(const Script& script, const EffectNames& loadedElsewhere = {});

    // The names the file's level._effect["name"] = ... lines load, as written.
    static EffectNames loadedEffects(const Script& script);

    // The reader's own warnings of `read` (a ";" that looks missing, a cast CoD2 refuses) among `checks`,
    // in the order of the text: what --check and Check Work show of a script that reads.
    static std::vector<Diagnostic> withReaderWarnings(const ParseResult& read, std::vector<Diagnostic> checks);
};

} // namespace gsc
