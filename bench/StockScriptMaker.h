// Makes script text shaped like the games' stock scripts: tabs, comments, calls, loops, strings, vectors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace bench {

class StockScriptMaker {
public:
    // Whole functions, one after another, as many as fit in `size` bytes; the same seed gives the same text.
    static std::string functions(std::size_t size, std::uint32_t seed = 1);
};

} // namespace bench
