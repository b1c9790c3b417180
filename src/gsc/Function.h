// One function definition of a script: its head as written and its body.
#pragma once

#include "gsc/Position.h"
#include "gsc/Statement.h"

#include <string_view>
#include <vector>

namespace gsc {

struct Parameter {
    std::string_view name;
    Position begin;
};

struct Function {
    std::string_view name;
    // The name's position, which begins the definition.
    Position begin;
    std::size_t end = 0;
    std::vector<Parameter> parameters;
    // From the name through the `)` of the parameter list, as written: `main()`, `spawn( a,b )`.
    std::string_view head;
    // The block of the function's statements.
    const Statement* body = nullptr;
};

} // namespace gsc
