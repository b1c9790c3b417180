// A document's lines, to turn the reader's byte positions into the protocol's (line, UTF-16 unit) and back.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace lsp {

// Where the protocol places a character: its line from 0 and its UTF-16 code units from the line's start.
struct Place {
    int line = 0;
    int character = 0;

    bool operator==(const Place&) const = default;
};

class TextLines {
public:
    // Views `text`, which must outlive it. Lines end at "\n" (a "\r" before it belongs to the line).
    explicit TextLines(std::string_view text);

    // The reader's line and byte column, counted from 1; past the line's end is its end.
    Place placeOf(int line, int column) const;
    Place placeAt(std::size_t offset) const;
    // The byte offset of a place; a character past its line's end is the end, a line past the last the text's end.
    std::size_t offsetOf(Place place) const;
    int lineCount() const { return static_cast<int>(starts_.size()); }
    // The line's text without its line break.
    std::string_view line(int line) const;

private:
    std::string_view text_;
    std::vector<std::size_t> starts_;
};

// The UTF-16 code units of a UTF-8 text; a byte that begins no valid character counts as one.
int utf16Length(std::string_view text);

} // namespace lsp
