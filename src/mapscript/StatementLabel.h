// How a note names a statement or function of a map script that the form does not keep.
#pragma once

#include "gsc/Function.h"
#include "gsc/Statement.h"

#include <string>
#include <string_view>

namespace mapscript {

class StatementLabel {
public:
    // A call by its function as written, with its script path: `setExpFog`, `maps\mp\_load::main`; a
    // setting from a call by the function called (`loadfx`), any other by what it sets (`game["hint"]`,
    // `level.flags`, `count++`); a control statement or block by its keyword (`if`, `/# #/`). Blanks
    // and line breaks within show as one space. `source` is the text the statement was read from.
    static std::string of(const gsc::Statement& statement, std::string_view source);

    // `function rotate(angle, time)`.
    static std::string of(const gsc::Function& function);
};

} // namespace mapscript
