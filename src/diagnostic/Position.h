// Where a piece of a text stands: its line and column, and its byte offset from the start.
#pragma once

#include <cstddef>

namespace diagnostic {

// Line and column count from 1; the column counts bytes, so a tab is one. The offset counts from 0.
struct Position {
    int line = 1;
    int column = 1;
    std::size_t offset = 0;

    bool operator==(const Position&) const = default;
};

} // namespace diagnostic
