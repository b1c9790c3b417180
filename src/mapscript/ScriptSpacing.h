// How a script spaces its calls and assignments, as most of its lines do, so that a line the form adds
// reads like the lines around it.
#pragma once

#include "mapscript/ComposedScript.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mapscript {

class ScriptSpacing {
public:
    // Learnt from the script's code; comments and strings are passed by. Where the script writes no
    // such thing, or both ways as often, the form's own spacing stays.
    static ScriptSpacing of(std::string_view script);

    // `line` with the blanks of its fixed text before a call's "(" and on each side of a "=" as the
    // script writes them. No field's own text changes: `fields` (offsets into `line`) are moved with
    // the text around them.
    std::string respace(std::string_view line, std::vector<ComposedScript::FieldSpan>& fields) const;

    // A blank between a called name and its "(": `ambientPlay ("x")` or `ambientPlay("x")`.
    std::optional<bool> blankBeforeCall;
    // A blank before and after the "=" of an assignment: `a = 1`, `a= 1`, `a=1`.
    std::optional<bool> blankBeforeAssign;
    std::optional<bool> blankAfterAssign;
};

} // namespace mapscript
