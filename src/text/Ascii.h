// Letter case and blanks as the games read them: ASCII alone, whatever the locale says of other bytes.
#pragma once

#include <string>
#include <string_view>

namespace text {

constexpr char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string lowered(std::string_view text)
{
    std::string folded(text);
    for (char& c : folded)
        c = lower(c);
    return folded;
}

// What the script reader passes over between tokens.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// A blank inside a line.
constexpr bool isSpaceOrTab(char c)
{
    return c == ' ' || c == '\t';
}

// A byte of a script's path as the game looks the script up: letter case aside, `/` as `\`.
constexpr char inScriptPath(char c)
{
    return c == '/' ? '\\' : lower(c);
}

inline std::string scriptPathKey(std::string_view path)
{
    std::string key(path);
    for (char& c : key)
        c = inScriptPath(c);
    return key;
}

// A byte of an effect file's path as the game finds the file: letter case aside, `\` as `/`.
constexpr char inEffectPath(char c)
{
    return c == '\\' ? '/' : lower(c);
}

} // namespace text
