// What reading a script gives: its tree, the syntax errors that would make the game refuse it, and the
// reader's own warnings.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/Script.h"

#include <vector>

namespace gsc {

struct ParseResult {
    Script script;
    // In the order of the text; empty when the game would accept the script.
    std::vector<Diagnostic> errors;
    // What the reader noticed that the game reads, but probably not as meant (a `;` that looks missing);
    // in the order of the text.
    std::vector<Diagnostic> warnings;
    // Each cast `(int) x`, `(float) x`, as a warning for a script for CoD2, whose compiler refuses casts
    // (CoD and UO read them); in the order of the text.
    std::vector<Diagnostic> casts;
};

} // namespace gsc
