/*
 * Tells from the bytes of one line what stands at a cursor, with no lexer or tree behind it.
 * CursorContext::at looks at the text before the cursor alone: it rules out a comment, then tries
 * an open string, a `path::`, a member and last a bare name or path, and the first that fits
 * decides. NameAtCursor::at reads to both sides of the cursor instead, so that it gets the whole
 * name. The views both hand back point into the caller's line, which must outlive them.
 */
#include "lsp/CursorContext.h"

#include "gsc/SameName.h"

namespace lsp {

namespace {

bool isNameByte(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool isPathByte(char c)
{
    return isNameByte(c) || c == '\\' || c == '/';
}

std::string_view trimmedRight(std::string_view text)
{
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The byte before the match must not belong to a name: `myloadfx` does not end with the name
// `loadfx`, while `level._effect` does end with `_effect`, since a dot is no name byte.
bool endsWithName(std::string_view text, std::string_view name)
{
    return text.size() >= name.size() && gsc::sameName(text.substr(text.size() - name.size()), name)
           && (text.size() == name.size() || !isNameByte(text[text.size() - name.size() - 1]));
}

// The word that ends `text`.
std::string_view lastName(std::string_view text)
{
    std::size_t begin = text.size();
    while (begin > 0 && isNameByte(text[begin - 1]))
        --begin;
    return text.substr(begin);
}

// Where the string open at the end of `before` begins (after its quote); npos when none is open or
// the text ends in a comment.
std::size_t openString(std::string_view before, bool& inComment)
{
    std::size_t open = std::string_view::npos;
    inComment = false;
    for (std::size_t i = 0; i < before.size(); ++i) {
        const char c = before[i];
        if (open != std::string_view::npos) {
            // An escaped byte is stepped over, so that `\"` does not close the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                open = std::string_view::npos;
        } else if (c == '"') {
            open = i + 1;
        } else if (c == '/' && i + 1 < before.size() && before[i + 1] == '/') {
            inComment = true;
            return std::string_view::npos;
        }
    }
    return open;
}

} // namespace

CursorContext CursorContext::at(std::string_view line, std::size_t cursor)
{
    const std::string_view before = line.substr(0, std::min(cursor, line.size()));
    CursorContext context;
    bool inComment = false;
    const std::size_t string = openString(before, inComment);
    if (inComment)
        return context;
    if (string != std::string_view::npos) {
        context.typed = before.substr(string);
        context.typedBegin = string;
        // `string` lies just after the quote, so it is at least 1 and the head leaves the quote
        // out: for `loadfx("fx/` it is 8 and the head is `loadfx(`.
        const std::string_view head = trimmedRight(before.substr(0, string - 1));
        if (head.ends_with('(') && endsWithName(trimmedRight(head.substr(0, head.size() - 1)), "loadfx")) {
            context.kind = Kind::EffectPath;
        } else if (head.ends_with('[') && endsWithName(trimmedRight(head.substr(0, head.size() - 1)), "_effect")) {
            context.kind = Kind::EffectAlias;
        } else if (head.ends_with('(')) {
            // The first string given to a placement: loopfx("x", ...), oneshotfx("x", ...).
            const std::string_view call = lastName(trimmedRight(head.substr(0, head.size() - 1)));
            // More than two letters are asked for, so a call to plain `fx` does not count. A later
            // argument's string follows a comma, not `(`, and stays Nothing.
            if (call.size() > 2 && gsc::sameName(call.substr(call.size() - 2), "fx"))
                context.kind = Kind::EffectAlias;
        }
        return context;
    }
    // Colons are taken along with path bytes, so that `maps\mp\_fx::ma` comes out as one token and
    // is split below.
    std::size_t begin = before.size();
    while (begin > 0 && (isPathByte(before[begin - 1]) || before[begin - 1] == ':'))
        --begin;
    const std::string_view token = before.substr(begin);
    if (const std::size_t colons = token.rfind("::"); colons != std::string_view::npos) {
        context.kind = Kind::FunctionOf;
        context.path = token.substr(0, colons);
        context.typed = token.substr(colons + 2);
        // With that token beginning at byte 4, `::` is at 11 within it and the name begins at 4 +
        // 11 + 2 = 17.
        context.typedBegin = begin + colons + 2;
        return context;
    }
    // A member, as in level.name, is no function.
    if (begin > 0 && before[begin - 1] == '.')
        return context;
    std::size_t start = 0;
    while (start < before.size() && (before[start] == ' ' || before[start] == '\t'))
        ++start;
    // After #include even a token without a slash is a path; elsewhere it takes a slash to tell a
    // path from a name.
    const bool include = before.substr(start).starts_with("#include");
    context.kind = include || token.find_first_of("\\/") != std::string_view::npos ? Kind::ScriptPath : Kind::Name;
    context.typed = token;
    context.typedBegin = begin;
    return context;
}

NameAtCursor NameAtCursor::at(std::string_view line, std::size_t cursor)
{
    NameAtCursor found;
    // Both scans start at the cursor, so one standing right behind a name's last letter still
    // finds it. With no name byte on either side the name is empty.
    std::size_t begin = std::min(cursor, line.size());
    std::size_t end = begin;
    while (begin > 0 && isNameByte(line[begin - 1]))
        --begin;
    while (end < line.size() && isNameByte(line[end]))
        ++end;
    found.name = line.substr(begin, end - begin);
    found.begin = begin;
    if (begin >= 2 && line.substr(begin - 2, 2) == "::") {
        found.reference = true;
        std::size_t pathBegin = begin - 2;
        // A colon is no path byte, so the scan halts at an earlier `::`. For plain `::name` the
        // path stays empty and `reference` alone tells it from a bare name.
        while (pathBegin > 0 && isPathByte(line[pathBegin - 1]))
            --pathBegin;
        found.path = line.substr(pathBegin, begin - 2 - pathBegin);
    }
    return found;
}

} // namespace lsp
