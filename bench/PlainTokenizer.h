// The floor the script reader is measured against: a bare byte loop that cuts the same tokens and keeps none.
#pragma once

#include <cstddef>
#include <string_view>

namespace bench {

class PlainTokenizer {
public:
    struct Counts {
        std::size_t tokens = 0;
        std::size_t lines = 1;
    };

    // How many tokens `source` holds (names and paths, numbers, strings, punctuation; blanks and
    // comments skipped), and its lines, counted as the reader counts them.
    static Counts count(std::string_view source);
};

} // namespace bench
