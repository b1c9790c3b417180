// Reads any arena file the game reads: blocks of keys and values between braces, with comments.
#pragma once

#include "arena/ArenaFile.h"
#include "diagnostic/Diagnostic.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>

namespace arena {

using diagnostic::Diagnostic;

class ArenaFileReader {
public:
    // Between and inside blocks, spaces, tabs, CR, LF, "//" to the end of its line and "/* ... */" are
    // skipped; a "/*" never closed hides the rest of the text. A block is "{", then each key with its
    // value, then "}". A key or value is either quoted, taken as written between its quotes, or bare,
    // running to the next space, tab, CR or LF. A quoted value may run over line breaks, kept as they
    // are, since the game reads it so; a value starts on its key's line all the same, so a key left
    // without one is found on its own line. Keys compare without regard to letter case, and a block
    // without a map, or with an empty one, is refused. Any other byte is an ordinary byte. Gives every
    // block, with where its values stand, or the first thing that stops the file from being read, at
    // the start of its line.
    static std::variant<ArenaFile, Diagnostic> read(std::string_view text);

    // What the reader passes over between words: space, tab, CR and LF.
    static constexpr bool isArenaBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

private:
    explicit ArenaFileReader(std::string_view text);

    std::optional<Diagnostic> readBlock(ArenaBlock& block);
    std::optional<Diagnostic> readWord(std::string& word);
    void skipBlanks();
    static void take(ArenaBlock& block, std::unordered_set<std::string>& ignoredSeen, const std::string& key,
                     std::string&& value, const ArenaBlock::Place& place);

    bool atEnd() const;
    int lastLine() const;
    Diagnostic refusal(int line, const std::string& what) const;
    Diagnostic blockRefusal(int line, const std::string& what) const;

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    // The line of a "/*" still open at the end of the text.
    std::optional<int> openComment_;
    // The line of the block's first quoted word that runs on past its line: when the block then
    // cannot be read, its missing closing quote is the likeliest cause.
    std::optional<int> runOn_;
};

} // namespace arena
