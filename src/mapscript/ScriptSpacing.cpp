/*
 * Learns how a script puts blanks before call parentheses and around assignment signs, then
 * rewrites a composed line to match. One pass over the script tallies both ways of each spacing,
 * and the majority becomes an optional flag; an unset flag leaves that spacing of the line alone.
 * The rewrite first gathers the gaps to change, then builds the new line and moves the field
 * offsets with it, so the returned text and the changed offsets belong together.
 */
#include "mapscript/ScriptSpacing.h"

#include "text/Ascii.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace mapscript {

namespace {

bool isNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Words a "(" follows that call nothing.
bool isKeyword(std::string_view word)
{
    constexpr std::array<std::string_view, 7> kKeywords = {"if", "while", "for", "foreach", "switch", "return", "wait"};
    return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

// A "=" that assigns: not one of "==", "!=", "<=", ">=", nor the end of "+=" and the like.
bool assigns(std::string_view text, std::size_t at)
{
    // In `a == b` the first sign is ruled out by the character after it and the second by the one
    // before; in `a += b` the `+` before it does so.
    constexpr std::string_view kJoined = "=!<>+-*/%&|^";
    const bool joinedBefore = at > 0 && kJoined.find(text[at - 1]) != std::string_view::npos;
    const bool joinedAfter = at + 1 < text.size() && text[at + 1] == '=';
    return !joinedBefore && !joinedAfter;
}

// More of one way than of the other, or nothing learnt.
std::optional<bool> mostly(int with, int without)
{
    if (with == without)
        return std::nullopt;
    return with > without;
}

struct Counts {
    int with = 0;
    int without = 0;
    void add(bool blank) { ++(blank ? with : without); }
};

// One change of the blanks between two characters of a line: [begin, end) becomes `blanks`.
struct Gap {
    std::size_t begin;
    std::size_t end;
    std::string_view blanks;
};

} // namespace

ScriptSpacing ScriptSpacing::of(std::string_view script)
{
    Counts call, before, after;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < script.size(); ++i) {
        const char c = script[i];
        if (c == '\n') {
            lineStart = i + 1;
        } else if (c == '/' && i + 1 < script.size() && script[i + 1] == '/') {
            // Stops one short of the line break, so that the loop lands on it next and lineStart
            // moves on.
            i = std::min(script.find('\n', i), script.size()) - 1;
        } else if (c == '/' && i + 1 < script.size() && script[i + 1] == '*') {
            const std::size_t end = script.find("*/", i + 2);
            // An unclosed comment ends the scan; a closed one leaves i on its final slash, which
            // the loop then steps past.
            i = end == std::string_view::npos ? script.size() : end + 1;
        } else if (c == '"') {
            // A line break ends the string too, so an unclosed quote does not hide the rest of the
            // script.
            while (++i < script.size() && script[i] != '"' && script[i] != '\n')
                if (script[i] == '\\')
                    ++i;
        } else if (c == '(') {
            std::size_t end = i;
            while (end > lineStart && text::isSpaceOrTab(script[end - 1]))
                --end;
            std::size_t begin = end;
            while (begin > lineStart && isNameChar(script[begin - 1]))
                --begin;
            // A function's head stands at the start of its line; its spacing is not a call's.
            if (begin < end && begin > lineStart && !isKeyword(script.substr(begin, end - begin)))
                call.add(end < i);
        } else if (c == '=' && assigns(script, i)) {
            // A sign that begins or ends its line says nothing about a blank on that side, so that
            // side is not counted.
            if (i > lineStart)
                before.add(text::isSpaceOrTab(script[i - 1]));
            if (i + 1 < script.size() && script[i + 1] != '\n' && script[i + 1] != '\r')
                after.add(text::isSpaceOrTab(script[i + 1]));
        }
    }
    ScriptSpacing spacing;
    spacing.blankBeforeCall = mostly(call.with, call.without);
    spacing.blankBeforeAssign = mostly(before.with, before.without);
    spacing.blankAfterAssign = mostly(after.with, after.without);
    return spacing;
}

std::string ScriptSpacing::respace(std::string_view line, std::vector<ComposedScript::FieldSpan>& fields) const
{
    // Which field each character belongs to; a gap is changed only where it holds none of a field's text
    // and does not split one.
    constexpr std::size_t kFixed = ~std::size_t(0);
    std::vector<std::size_t> owner(line.size(), kFixed);
    for (std::size_t f = 0; f < fields.size(); ++f)
        for (std::size_t i = fields[f].begin; i < fields[f].end && i < line.size(); ++i)
            owner[i] = f;
    // An empty gap, where a blank would be inserted, passes the loop unchecked, so the last test
    // alone keeps a call inside a field, such as `foo(1)`, as typed.
    const auto changeable = [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i)
            if (owner[i] != kFixed)
                return false;
        // Between two characters of one field's text, nothing may go.
        return begin == 0 || end >= line.size() || owner[begin - 1] == kFixed || owner[begin - 1] != owner[end];
    };
    const auto blanks = [](bool blank) { return blank ? std::string_view(" ") : std::string_view(); };

    // Filled from left to right, the order the rebuild below relies on.
    std::vector<Gap> gaps;
    const auto want = [&](std::size_t begin, std::size_t end, std::optional<bool> blank) {
        if (blank && changeable(begin, end))
            gaps.push_back({begin, end, blanks(*blank)});
    };
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '(' && blankBeforeCall) {
            std::size_t end = i;
            while (end > 0 && text::isSpaceOrTab(line[end - 1]))
                --end;
            std::size_t begin = end;
            while (begin > 0 && isNameChar(line[begin - 1]))
                --begin;
            // Unlike in of(), a name at the very start of the line counts as a call here.
            if (begin < end && !isKeyword(line.substr(begin, end - begin)))
                want(end, i, blankBeforeCall);
        } else if (line[i] == '=' && owner[i] == kFixed && assigns(line, i)) {
            std::size_t begin = i;
            while (begin > 0 && text::isSpaceOrTab(line[begin - 1]))
                --begin;
            std::size_t end = i + 1;
            while (end < line.size() && text::isSpaceOrTab(line[end]))
                ++end;
            if (begin > 0)
                want(begin, i, blankBeforeAssign);
            if (end < line.size())
                want(i + 1, end, blankAfterAssign);
        }
    }

    std::string respaced;
    // How far each offset of the old line moves; the extra entry is for the offset just past its
    // end.
    std::vector<std::ptrdiff_t> shift(line.size() + 1, 0);
    std::size_t at = 0;
    std::ptrdiff_t moved = 0;
    for (const Gap& gap : gaps) {
        respaced.append(line.substr(at, gap.begin - at));
        // The offset at gap.begin gets the old move for now; where the gap is empty, the next run,
        // which starts at gap.end, overwrites it with the new one.
        for (std::size_t i = at; i <= gap.begin; ++i)
            shift[i] = moved;
        respaced.append(gap.blanks);
        moved += std::ptrdiff_t(gap.blanks.size()) - std::ptrdiff_t(gap.end - gap.begin);
        at = gap.end;
    }
    respaced.append(line.substr(at));
    for (std::size_t i = at; i <= line.size(); ++i)
        shift[i] = moved;
    for (ComposedScript::FieldSpan& field : fields) {
        // A field stands after any gap that ends where it begins, and ends before one that starts there.
        const std::size_t begin = std::size_t(std::ptrdiff_t(field.begin) + shift[field.begin]);
        // With both blanks wanted, `a=5;` becomes `a = 5;` and its field [2, 3) becomes [4, 5):
        // two blanks go in before it, and the end moves as the field's last character does. Taking
        // shift[field.end] instead would draw a blank inserted right behind the field into it.
        const std::size_t end = field.end > field.begin ? std::size_t(std::ptrdiff_t(field.end) + shift[field.end - 1])
                                                        : begin;
        field.begin = begin;
        field.end = end;
    }
    return respaced;
}

} // namespace mapscript
