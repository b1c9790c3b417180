// What is being typed at the cursor, told from the line's letters alone, so that a script that does not read yet is
// completed too.
#pragma once

#include <cstddef>
#include <string_view>

namespace lsp {

struct CursorContext {
    enum class Kind {
        Nothing,     // inside a comment or a string that takes no name
        Name,        // a function's name: the file's own, its #include files' or a built-in
        FunctionOf,  // after `path::`
        ScriptPath,  // a script's path, as in `maps\mp\_f` or after #include
        EffectPath,  // inside loadfx("...")
        EffectAlias, // inside level._effect["..."] or a placement's first string
    };
    Kind kind = Kind::Nothing;
    // For FunctionOf, the path before `::` (empty for `::name`).
    std::string_view path;
    // What is typed so far of the name, path or string, and where it begins on the line (in bytes).
    std::string_view typed;
    std::size_t typedBegin = 0;

    // `line` is the cursor's line; `cursor` its byte column from 0.
    static CursorContext at(std::string_view line, std::size_t cursor);
};

// The name under the cursor (letters, digits, `_`) and the `path::` before it, if any; for hover and
// go to definition.
struct NameAtCursor {
    std::string_view path;
    std::string_view name;
    bool reference = false; // `::name` or `path::name`
    std::size_t begin = 0;

    static NameAtCursor at(std::string_view line, std::size_t cursor);
};

} // namespace lsp
