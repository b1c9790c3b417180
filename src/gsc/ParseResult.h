// What reading a script gives: its tree, and the syntax errors that would make the game refuse it.
#pragma once

#include "gsc/Diagnostic.h"
#include "gsc/Script.h"

#include <vector>

namespace gsc {

struct ParseResult {
    Script script;
    // In the order of the text; empty when the game would accept the script.
    std::vector<Diagnostic> errors;
};

} // namespace gsc
