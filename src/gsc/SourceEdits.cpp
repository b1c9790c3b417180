/*
 * Finds line bounds in a text and turns changes to it into edits, which apply() makes in one pass.
 * Each offset counts in the text as given, so edits worked out one by one against the same text
 * can be sorted and applied together. The edits rest on lineStart(), lineEnd() and
 * lineBreakLength() agreeing on which bytes are the line's and which are its break's.
 */
#include "gsc/SourceEdits.h"

#include "text/Ascii.h"

#include <algorithm>

namespace gsc {

std::size_t SourceEdits::lineStart(std::string_view text, std::size_t at)
{
    // An `at` of 0 would wrap in at - 1. The search starts before `at`, so that an LF belongs to
    // the line it ends: in "ab\ncd", 2 gives 0 and 3 gives 3.
    const std::size_t newline = at == 0 ? std::string_view::npos : text.rfind('\n', at - 1);
    return newline == std::string_view::npos ? 0 : newline + 1;
}

// A line ends at LF only, as the script reader's `//` comment does: a lone CR inside a line is a blank to
// the reader, so a statement put after one would land inside the comment before it, or split it. The
// CRs just before the LF (one, or two in a file converted twice) are the line break's, not the line's.
std::size_t SourceEdits::lineEnd(std::string_view text, std::size_t at)
{
    std::size_t end = std::min(text.find('\n', at), text.size());
    // Stops at `at`, so that the end never falls before it, even when `at` is among the CRs.
    while (end > at && text[end - 1] == '\r')
        --end;
    return end;
}

std::size_t SourceEdits::lineBreakLength(std::string_view text, std::size_t end)
{
    const std::size_t newline = text.find('\n', end);
    return newline == std::string_view::npos ? 0 : newline + 1 - end;
}

std::string_view SourceEdits::indentOf(std::string_view text, std::size_t at)
{
    const std::size_t start = lineStart(text, at);
    std::size_t end = start;
    while (end < text.size() && text::isSpaceOrTab(text[end]))
        ++end;
    return text.substr(start, end - start);
}

bool SourceEdits::restIsEmpty(std::string_view text, std::size_t at)
{
    std::string_view rest = text.substr(at, lineEnd(text, at) - at);
    while (!rest.empty() && text::isSpaceOrTab(rest.front()))
        rest.remove_prefix(1);
    return rest.empty() || rest.starts_with("//");
}

std::string_view SourceEdits::lineBreakOf(std::string_view text)
{
    // CRs and all: a file converted twice has two.
    const std::size_t newline = text.find('\n');
    if (newline == std::string_view::npos)
        return "\r\n";
    const std::size_t end = lineEnd(text, 0);
    return text.substr(end, newline + 1 - end);
}

SourceEdits::Edit SourceEdits::removal(std::string_view text, std::size_t begin, std::size_t end)
{
    const std::size_t start = lineStart(text, begin);
    const std::size_t last = lineEnd(text, end);
    const bool alone = std::all_of(text.begin() + static_cast<std::ptrdiff_t>(start),
                                   text.begin() + static_cast<std::ptrdiff_t>(begin), text::isSpaceOrTab)
                       && std::all_of(text.begin() + static_cast<std::ptrdiff_t>(end),
                                      text.begin() + static_cast<std::ptrdiff_t>(last), text::isSpaceOrTab);
    // In "  a;\r\n  b;" removing [2, 4) takes [0, 6), indent and line break with it; in "a; b;"
    // removing [0, 2) takes [0, 3) and leaves "b;".
    if (alone)
        return {start, last + lineBreakLength(text, last), {}};
    std::size_t after = end;
    while (after < last && text::isSpaceOrTab(text[after]))
        ++after;
    return {begin, after, {}};
}

SourceEdits::Edit SourceEdits::lineAfter(std::string_view text, std::size_t after, std::string_view indent,
                                         std::string_view line)
{
    const std::string_view lineBreak = lineBreakOf(text);
    // With more on the line, the statement goes in right at `after`, ahead of what follows: adding
    // x; after the a; of "a; b;" gives "a; x; b;".
    if (!restIsEmpty(text, after))
        return {after, after, " " + std::string(line)};
    const std::size_t end = lineEnd(text, after);
    // The break comes first, so that the old line's own break ends the new line, and a last line
    // without one works too.
    std::string added(lineBreak);
    added.append(indent);
    added.append(line);
    return {end, end, std::move(added)};
}

SourceEdits::Edit SourceEdits::lineBefore(std::string_view text, std::size_t at, std::string_view indent,
                                          std::string_view line)
{
    const std::size_t start = lineStart(text, at);
    std::string added(indent);
    added.append(line);
    added.append(lineBreakOf(text));
    return {start, start, std::move(added)};
}

std::string SourceEdits::apply(std::string_view text, const std::vector<Edit>& edits)
{
    std::size_t grown = 0;
    for (const Edit& e : edits)
        grown += e.text.size();
    std::string result;
    result.reserve(text.size() + grown);
    std::size_t at = 0;
    for (const Edit& e : edits) {
        // Relies on the edits being sorted and apart: with e.begin below `at` the subtraction
        // would wrap and the whole rest of the text be copied.
        result.append(text, at, e.begin - at);
        result += e.text;
        at = e.end;
    }
    result.append(text, at);
    return result;
}

} // namespace gsc
