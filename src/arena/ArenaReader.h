// Reads a saved arena file back into a record, against the five lines an arena composes.
#pragma once

#include "arena/Arena.h"
#include "diagnostic/Diagnostic.h"
#include "readback/TextTemplate.h"

#include <string_view>
#include <variant>

namespace arena {

class ArenaReader {
public:
    ArenaReader();

    // The arena text as saved (sCompleteString and one CR LF), also without that last line break
    // or with LF alone between lines. A field holds no line break and ends at the first occurrence
    // of the fixed text after it (a quote, the line break and the next line's start). Gives the
    // record, or the first line of `text` that differs from the five lines.
    std::variant<Arena, diagnostic::Diagnostic> read(std::string_view text) const;

private:
    readback::TextTemplate template_;
};

} // namespace arena
