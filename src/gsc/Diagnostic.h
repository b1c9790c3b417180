// One problem found in a script: how bad it is, where it is, and what was wanted there.
#pragma once

#include "gsc/Position.h"

#include <string>

namespace gsc {

enum class Severity {
    Error,   // the game would refuse the script
    Warning, // the game loads it, but probably not as the mapper meant
};

struct Diagnostic {
    Severity severity = Severity::Error;
    Position position;
    // A plain sentence for the mapper.
    std::string message;
    // The tokens wanted there, separated by spaces (", )"); empty when the problem is not a missing token.
    std::string expected;
    // The text found there; empty at the end of the file.
    std::string found;
};

} // namespace gsc
