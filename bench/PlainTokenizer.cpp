/*
 * Cuts script source into names, numbers, strings and punctuation in one forward pass over its
 * bytes, without copying text. One form runs through the whole source and gives back two totals;
 * the other keeps its place between calls and hands out a token at a time as a view into the
 * source, which must therefore outlive it. Both try the same cases in the same order, so a rule
 * changed in one must be changed in the other to keep the tokens alike.
 */
#include "PlainTokenizer.h"

namespace bench {

namespace {

bool isNameByte(unsigned char c)
{
    // The backslash counts as a name byte, so a path such as maps\mp\_fx is one token.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '\\';
}

bool isDigit(unsigned char c)
{
    return c >= '0' && c <= '9';
}

// No operator is longer than two bytes here: "<<=" is cut into "<<" and "=".
bool isTwoByteOperator(unsigned char c, unsigned char after)
{
    return (after == '='
            && (c == '=' || c == '!' || c == '<' || c == '>' || c == '+' || c == '-' || c == '*' || c == '/' || c == '%'
                || c == '&' || c == '|' || c == '^'))
           || (after == c && (c == '|' || c == '&' || c == '<' || c == '>' || c == '+' || c == '-' || c == ':'));
}

} // namespace

PlainTokenizer::Counts PlainTokenizer::count(std::string_view source)
{
    const auto* p = reinterpret_cast<const unsigned char*>(source.data());
    const auto* const end = p + source.size();
    std::size_t tokens = 0;
    std::size_t lines = 1;
    while (p < end) {
        const unsigned char c = *p;
        // Past the last byte this is 0, which matches none of the pairs tested below, so p[1] is
        // never read beyond the end.
        const unsigned char after = p + 1 < end ? p[1] : 0;
        if (c == '\n') {
            ++lines;
            ++p;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++p;
        } else if (c == '/' && after == '/') {
            // Stops on the line feed without taking it, so that the first branch counts the line.
            while (p < end && *p != '\n')
                ++p;
        } else if (c == '/' && after == '*') {
            p += 2;
            while (p < end && !(*p == '*' && p + 1 < end && p[1] == '/'))
                lines += *p++ == '\n';
            p = p < end ? p + 2 : end;
        } else if (c == '"') {
            ++p;
            // A backslash takes the next byte with it, so an escaped quote does not close the
            // string.
            while (p < end && *p != '"' && *p != '\n')
                p += *p == '\\' && p + 1 < end ? 2 : 1;
            p = p < end ? p + 1 : end;
            ++tokens;
        } else if (isDigit(c) || (c == '.' && isDigit(after))) {
            // Dots are taken freely, so "1.2.3" is one number. Digits are tested before names, so
            // "4x" gives a number and then a name.
            while (p < end && (isDigit(*p) || *p == '.'))
                ++p;
            ++tokens;
        } else if (isNameByte(c)) {
            while (p < end && isNameByte(*p))
                ++p;
            ++tokens;
        } else {
            p += isTwoByteOperator(c, after) ? 2 : 1;
            ++tokens;
        }
    }
    return {tokens, lines};
}

PlainTokenizer::Stream::Stream(std::string_view source)
    : at_(reinterpret_cast<const unsigned char*>(source.data())), end_(at_ + source.size()), lineStart_(at_)
{}

bool PlainTokenizer::Stream::next(Token& token)
{
    // A reference to the member, so each step moves the stream itself and the next call resumes
    // after this token.
    const unsigned char*& p = at_;
    while (p < end_) {
        const unsigned char c = *p;
        const unsigned char after = p + 1 < end_ ? p[1] : 0;
        if (c == '\n') {
            ++line_;
            lineStart_ = ++p;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++p;
        } else if (c == '/' && after == '/') {
            while (p < end_ && *p != '\n')
                ++p;
        } else if (c == '/' && after == '*') {
            p += 2;
            while (p < end_ && !(*p == '*' && p + 1 < end_ && p[1] == '/'))
                if (*p++ == '\n') {
                    ++line_;
                    lineStart_ = p;
                }
            p = p < end_ ? p + 2 : end_;
        } else {
            break;
        }
    }
    // Only blanks and comments were left: the token stays untouched, and further calls return
    // false again.
    if (p >= end_)
        return false;
    const unsigned char* const start = p;
    const unsigned char c = *p;
    const unsigned char after = p + 1 < end_ ? p[1] : 0;
    if (c == '"') {
        ++p;
        while (p < end_ && *p != '"' && *p != '\n')
            p += *p == '\\' && p + 1 < end_ ? 2 : 1;
        p = p < end_ ? p + 1 : end_;
        token.kind = Kind::String;
    } else if (isDigit(c) || (c == '.' && isDigit(after))) {
        while (p < end_ && (isDigit(*p) || *p == '.'))
            ++p;
        token.kind = Kind::Number;
    } else if (isNameByte(c)) {
        while (p < end_ && isNameByte(*p))
            ++p;
        token.kind = Kind::Name;
    } else {
        p += isTwoByteOperator(c, after) ? 2 : 1;
        token.kind = Kind::Punctuation;
    }
    token.text = std::string_view(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p - start));
    token.line = line_;
    token.column = static_cast<int>(start - lineStart_) + 1;
    return true;
}

} // namespace bench
