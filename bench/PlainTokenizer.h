// The floors the script reader is measured against: a bare byte loop that cuts the same tokens and keeps none,
// and the same loop handing out each token.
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

    enum class Kind { Name, Number, String, Punctuation };

    struct Token {
        Kind kind = Kind::Name;
        std::string_view text;
        int line = 1;
        int column = 1;
    };

    // The same loop as a tokenizer is used: one call a token, handing out its kind, text, line and column.
    class Stream {
    public:
        explicit Stream(std::string_view source);
        // The next token into `token`; false past the last.
        bool next(Token& token);

    private:
        const unsigned char* at_;
        const unsigned char* end_;
        const unsigned char* lineStart_;
        int line_ = 1;
    };
};

} // namespace bench
