// Where a text read back against its template first stops following it.
#pragma once

#include <cstddef>
#include <string>

namespace readback {

struct Mismatch {
    // The 1-based number of the text's first line that differs from the template, or of the first
    // line it lacks; lines counted as an editor does, so a line break at the very end starts none.
    std::size_t line = 0;
    // The template's fixed text at the start of that line, up to its first field or its end: empty
    // where the line begins with a field, or where the template has no such line (the text is longer).
    std::string expected;

    bool operator==(const Mismatch&) const = default;
};

} // namespace readback
