// Edits of a script's own text in place: where its lines begin and end, what a statement's removal
// takes with it, and the text with a set of edits made.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace gsc {

class SourceEdits {
public:
    // Replaces text[begin, end) with `text`; an insertion has begin == end.
    struct Edit {
        std::size_t begin;
        std::size_t end;
        std::string text;
    };

    // The first byte of the line that holds `at`.
    static std::size_t lineStart(std::string_view text, std::size_t at);
    // Where the line that holds `at` ends, before its line break (or at the end of the text).
    static std::size_t lineEnd(std::string_view text, std::size_t at);
    // The length of the line break at `end`, its CRs and LF; 0 at the end of the text.
    static std::size_t lineBreakLength(std::string_view text, std::size_t end);
    // The blanks the line that holds `at` begins with.
    static std::string_view indentOf(std::string_view text, std::size_t at);
    // Whether the line goes on after `at` with nothing but blanks or a comment to its end.
    static bool restIsEmpty(std::string_view text, std::size_t at);
    // The file's own line break, as its first line ends (CR LF for a text of one line).
    static std::string_view lineBreakOf(std::string_view text);

    // The removal of the statement text[begin, end): with its line when it stands alone on one, else
    // with the blanks after it, so that the next statement on the line takes its place.
    static Edit removal(std::string_view text, std::size_t begin, std::size_t end);
    // A statement added on a line of its own after the one that ends at `after` (at the end of its
    // line, or of the comment there), in `indent`, with the file's line break.
    static Edit lineAfter(std::string_view text, std::size_t after, std::string_view indent, std::string_view line);
    // A statement added on a line of its own before the line that holds `at`, in `indent`.
    static Edit lineBefore(std::string_view text, std::size_t at, std::string_view indent, std::string_view line);

    // The text with each edit made. `edits` are sorted by where they begin; edits at one place are made
    // in their order, and none overlaps another.
    static std::string apply(std::string_view text, const std::vector<Edit>& edits);
};

} // namespace gsc
